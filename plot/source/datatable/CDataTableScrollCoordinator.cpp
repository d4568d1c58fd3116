/*
 * Tracks the page, top row and first column shown in a data table and tells the drawing when cells
 * or output must be redone. Scrolling goes through Clamp, and moving up or left is moving down or
 * right by a negative amount. Row moves only store the position, while column moves in a
 * transposed table refill the page's cells. SetCurrentPage clamps the page, returns to its start,
 * then chooses between refilling the cells and rebuilding the output.
 */
#include "datatable/CDataTableScrollCoordinator.h"

#include <algorithm>

#include "datatable/CDataTableDrawing.h"
#include "plot/IPlotDoc.h"

CDataTableScrollCoordinator::CDataTableScrollCoordinator(CDataTableDrawing* drawing)
    : m_pDrawing(drawing) {
  m_topRow = static_cast<int>(drawing->GetNumFixedRows());
  m_firstColumn = static_cast<int>(drawing->GetNumFixedColumns());
}

CDataTableScrollCoordinator::~CDataTableScrollCoordinator() = default;

// With 12 entries of which 2 are fixed, position 5 moved by 10 becomes 15, then 11; moved by -10
// it becomes -5, then 2.
int CDataTableScrollCoordinator::Clamp(int position, int n, int fixed, int count) {
  position += n;
  if (position >= count) position = count - 1;
  return std::max(position, fixed);
}

// --- Rows

void CDataTableScrollCoordinator::SetTopRow(int topRow) {
  if (topRow < static_cast<int>(m_pDrawing->GetNumFixedRows())) return;
  m_topRow = topRow;
}

void CDataTableScrollCoordinator::ScrollDown(int n) {
  if (n == 0) return;
  m_topRow = Clamp(m_topRow, n, static_cast<int>(m_pDrawing->GetNumFixedRows()),
                   static_cast<int>(m_pDrawing->GetNumRows()));
}

void CDataTableScrollCoordinator::ScrollUp(int n) { ScrollDown(-n); }

bool CDataTableScrollCoordinator::GetRowRect(RECT&, const IViewIdentifier&) const { return false; }

// --- Columns

void CDataTableScrollCoordinator::RefreshCellsIfTransposed(int before) {
  if (m_firstColumn != before && m_pDrawing->IsTransposed()) m_pDrawing->RefreshPageCells(false);
}

void CDataTableScrollCoordinator::SetFirstColumn(int column) {
  if (column < static_cast<int>(m_pDrawing->GetNumFixedColumns())) return;
  const int before = m_firstColumn;
  m_firstColumn = column;
  RefreshCellsIfTransposed(before);
}

void CDataTableScrollCoordinator::ScrollRight(int n) {
  if (n == 0) return;
  const int before = m_firstColumn;
  m_firstColumn = Clamp(m_firstColumn, n, static_cast<int>(m_pDrawing->GetNumFixedColumns()),
                        static_cast<int>(m_pDrawing->GetNumColumns()));
  RefreshCellsIfTransposed(before);
}

void CDataTableScrollCoordinator::ScrollLeft(int n) { ScrollRight(-n); }

int CDataTableScrollCoordinator::ScrollColumnsRight(int n) {
  ScrollRight(n);
  return n;
}

int CDataTableScrollCoordinator::ScrollColumnsLeft(int n) {
  ScrollLeft(n);
  return n;
}

// --- Pages

int CDataTableScrollCoordinator::GetPageStartIndex() const {
  return m_currentPage * m_pDrawing->GetNumDataPerPage();
}

int CDataTableScrollCoordinator::GetFirstVisibleDataIndex() const {
  return GetPageStartIndex() + m_firstColumn - static_cast<int>(m_pDrawing->GetNumFixedColumns());
}

void CDataTableScrollCoordinator::ResetScroll() {
  m_topRow = static_cast<int>(m_pDrawing->GetNumFixedRows());
  m_firstColumn = static_cast<int>(m_pDrawing->GetNumFixedColumns());
}

void CDataTableScrollCoordinator::RefreshOutput() { m_pDrawing->RefreshTableOutput(); }

void CDataTableScrollCoordinator::SetCurrentPage(int page, bool notifyFind) {
  const int pages = m_pDrawing->GetNumPages();
  // The lower clamp comes last, so a table with no pages ends on page 0, not -1.
  if (page > pages - 1) page = pages - 1;
  if (page < 0) page = 0;
  if (page == m_currentPage) return;
  m_currentPage = page;
  // The direct stores skip the cell refill that SetFirstColumn would trigger, since the new page
  // is refreshed below anyway.
  if (m_pDrawing->IsTransposed())
    SetFirstColumnDirect(static_cast<int>(m_pDrawing->GetNumFixedColumns()));
  else
    SetTopRowDirect(static_cast<int>(m_pDrawing->GetNumFixedRows()));
  const int start = GetFirstVisibleDataIndex();
  // With 120 data rows, 50 per page and no column offset, page 2 starts at 100, and 150 exceeds
  // 120: a short page, so the output is rebuilt.
  if (start + m_pDrawing->GetNumDataPerPage() > m_pDrawing->GetNumDataRows()) {
    RefreshOutput();
    m_shortPage = true;
  } else {
    // Here m_shortPage still describes the page just left: a full page after a short one needs the
    // output rebuilt before its cells are filled.
    if (m_shortPage) RefreshOutput();
    m_pDrawing->RefreshPageCells(true);
    m_shortPage = false;
  }
  if (notifyFind) m_pDrawing->NotifyFindDialogOfPageChange();
}

void CDataTableScrollCoordinator::NextPage() { SetCurrentPage(m_currentPage + 1, true); }

void CDataTableScrollCoordinator::PreviousPage() { SetCurrentPage(m_currentPage - 1, true); }
