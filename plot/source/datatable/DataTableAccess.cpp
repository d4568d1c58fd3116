/*
 * Copies the state of a data table into plain structures and drives its page bar, starting from a
 * display-type manager. A manager of another kind, or one with no table drawing where that is
 * needed, gives false or null. List goes through the mediator to the sweep and the curve drawings,
 * while the cell, page and found-cell functions go through FindTableDrawing to the laid-out table.
 * The output structures are reset only once the table is found, so a failed call leaves the
 * caller's data as it was.
 */
#include "plot/DataTableAccess.h"

#include <algorithm>

#include "datatable/CDataTableCurveDrawing.h"
#include "datatable/CDataTableCurveMediator.h"
#include "datatable/CDataTableDataSource.h"
#include "datatable/CDataTableDisplayTypeManager.h"
#include "datatable/CDataTableDrawing.h"
#include "datatable/CDataTableFindDlg.h"
#include "datatable/CDataTablePrimarySweepDataSource.h"
#include "datatable/CDataTableScrollCoordinator.h"
#include "datatable/CProbePageBarHit.h"
#include "kxpost/column/ComplexColumn.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "tables/CMultiLineTextCell.h"
#include "tables/CTableHeaderCell.h"

namespace DataTableAccess {

namespace {

// Appends one entry per row of the half-open range from first to last, so entry i of present and
// values belongs to row first + i. A row without a value still gets a 0.0, which keeps the vectors
// aligned; present tells it from a real zero.
void ListColumn(CDataTableCurveDrawing& drawing, int first, int last, Column& out) {
  out.complex = drawing.IsComplex();
  out.unit = drawing.GetDisplayUnits();
  out.globalKnown = drawing.GetGlobalRange(out.globalMin, out.globalMax);
  out.localKnown = drawing.GetLocalRange(out.localMin, out.localMax);
  out.filtered = drawing.IsFiltered();
  for (int row = first; row < last; ++row) {
    double x = 0.0;
    double y = 0.0;
    const bool present = drawing.GetValueAtRow(row, x, y);
    out.present.push_back(present);
    // A complex trace's coordinates are its real and imaginary parts.
    out.values.push_back(present ? (out.complex ? x : y) : 0.0);
    // Filled for complex columns only; for a real column the vector stays empty.
    if (out.complex) out.imaginary.push_back(present ? y : 0.0);
  }
}

}  // namespace

bool List(IDisplayTypeManager& manager, int first, int count, Listing& out) {
  auto* table = dynamic_cast<CDataTableDisplayTypeManager*>(&manager);
  CDataTableCurveMediator* mediator = table ? table->GetDataTableMediator() : nullptr;
  CDataTablePrimarySweepDataSource* sweep = mediator ? mediator->GetPrimarySweepSource() : nullptr;
  // The table source is checked here because the loop over its positions dereferences it without a
  // further test.
  if (!sweep || !mediator->GetDataTableSource()) return false;
  out = Listing();
  out.shownRows = mediator->GetPrimarySweepValueCount();
  out.allRows = sweep->GetAllValueCount();
  out.unit = mediator->GetPrimarySweepUnits();
  out.identical = sweep->AreSweepsIdentical();
  out.real = sweep->IsReal();
  // A negative first row becomes 0, and out.first tells the caller which row the listing really
  // starts at.
  out.first = std::max(first, 0);
  mediator->GetPrimarySweepValues(out.sweep, out.sweepImaginary, out.first, std::max(count, 0));
  // The end comes from the number of sweep values returned, not from count, so the columns cover
  // the same rows as the sweep. If first is 90 and 10 values come back for a count of 20, last is
  // 100.
  const int last = out.first + static_cast<int>(out.sweep.size());
  for (const auto& [position, source] : mediator->GetDataTableSource()->GetPositions()) {
    CDataTableCurveDrawing* drawing = mediator->FindCurveDrawingBySource(source->GetID());
    // A source with no curve drawing is left out, so a column is identified by its stored position
    // and source ID, not by its index in out.columns.
    if (!drawing) continue;
    Column column;
    column.position = position;
    column.sourceID = source->GetID();
    ListColumn(*drawing, out.first, last, column);
    out.columns.push_back(std::move(column));
  }
  out.filtering = sweep->IsFilteredValid();
  // Without valid filtering the ranges stay empty from the reset above.
  if (out.filtering) out.ranges = mediator->GetRowRanges();
  return true;
}

// Null at any step passes through to the result, and a dynamic_cast of null is null again, so the
// callers below need a single test.
IPlotDrawing* FindTableDrawing(IDisplayTypeManager& manager) {
  auto* table = dynamic_cast<CDataTableDisplayTypeManager*>(&manager);
  CDataTableCurveMediator* mediator = table ? table->GetDataTableMediator() : nullptr;
  return mediator ? mediator->GetDataTableDrawing() : nullptr;
}

bool ListCells(IDisplayTypeManager& manager, Cells& out) {
  auto* table = dynamic_cast<CDataTableDrawing*>(FindTableDrawing(manager));
  if (!table) return false;
  out = Cells();
  out.page = table->GetCurrentPage();
  out.pages = table->GetNumPages();
  out.rows = table->GetNumRows();
  out.columns = table->GetNumColumns();
  out.fixedRows = table->GetNumFixedRows();
  out.fixedColumns = table->GetNumFixedColumns();
  out.topRow = table->GetScrollCoordinator().GetTopRow();
  out.firstColumn = table->GetScrollCoordinator().GetFirstColumn();
  // Columns without a header cell are skipped; each entry therefore carries its column index.
  for (int c = 0; c < static_cast<int>(out.columns); ++c)
    if (const CTableHeaderCell* header = table->GetColumnHeaderCell(c))
      out.headers.emplace_back(c, header->GetHeaderLines());
  for (int r = 0; r < static_cast<int>(out.rows); ++r) {
    for (int c = 0; c < static_cast<int>(out.columns); ++c) {
      const CTableCell* cell = table->GetCell(c, r);
      if (!cell) continue;
      const auto* lines = dynamic_cast<const CMultiLineTextCell*>(cell);
      // Multi-line cells are joined from their own lines, other cells use the table's text. Mind
      // the argument order: IsCellEnabled takes the row first, the other cell calls take the
      // column first.
      out.cells.push_back(Cell{.column = c,
                               .row = r,
                               .text = lines ? CDataTableDrawing::JoinHeaderLines(lines->GetLines())
                                             : table->GetCellText(c, r),
                               .id = table->GetCellID(c, r),
                               .greyed = !table->IsCellEnabled(r, c),
                               .highlighted = table->IsCellHighlighted(c, r)});
    }
  }
  return true;
}

bool ListPages(IDisplayTypeManager& manager, Pages& out) {
  auto* table = dynamic_cast<CDataTableDrawing*>(FindTableDrawing(manager));
  if (!table) return false;
  out = Pages();
  out.count = table->GetNumPages();
  out.current = table->GetCurrentPage();
  table->GetPageRangeTexts(out.ranges);
  return true;
}

bool ReleasePageBar(IDisplayTypeManager& manager, int pageCode, int page,
                    IPlotRefreshContext& context) {
  auto* table = dynamic_cast<CDataTableDrawing*>(FindTableDrawing(manager));
  if (!table) return false;
  // A temporary hit runs the same code as a mouse release on the page bar. The coordinates do not
  // matter, as OnButtonUp ignores them, and an unknown page code moves nothing yet still returns
  // true.
  CProbePageBarHit(table, pageCode, page).OnButtonUp(0, 0, context);
  return true;
}

CDialog* GetFindDialogWindow() {
  CDataTableFindDlg* dialog = CDataTableFindDlg::GetFindDialog();
  // The dialog object can exist without a window, and then the result is null.
  return dialog && dialog->GetSafeHwnd() ? dialog : nullptr;
}

bool GetFoundCell(IDisplayTypeManager& manager, long& columnID, int& index) {
  auto* table = dynamic_cast<CDataTableDrawing*>(FindTableDrawing(manager));
  // A negative found index means that no cell is found; columnID and index are then left
  // untouched.
  if (!table || table->GetFoundDataIndex() < 0) return false;
  columnID = table->GetFoundColumnID();
  index = table->GetFoundDataIndex();
  return true;
}

}  // namespace DataTableAccess
