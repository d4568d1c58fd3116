/*
 * Lists the pages of a data table in a read-only grid and turns the table to the selected one on
 * OK. A grid row's index is the page number counted from 0, while the first column shows it
 * counted from 1. Without a table the list is empty.
 */
#include "properties/CGotoPageDlg.h"

#include <vector>

#include "datatable/CDataTableDrawing.h"
#include "mfc/dlg/DDX.h"

namespace {
constexpr long kGotoPageLeftJustified = 0;
}  // namespace

CGotoPageDlg::CGotoPageDlg(CDataTableDrawing* dataTableDrawing, int currentPage, CWnd* parent)
    : CDialog(kDialogID, parent),
      m_pDataTableDrawing(dataTableDrawing),
      m_currentPage(currentPage) {}

CGotoPageDlg::~CGotoPageDlg() = default;

void CGotoPageDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, kPageGridID, m_pageGrid);
}

BOOL CGotoPageDlg::OnInitDialog() {
  // Attaches m_pageGrid to its control, so it must precede the grid calls.
  CDialog::OnInitDialog();
  m_pageGrid.MakeReadOnly();
  std::vector<AString> labels;
  const int pages = m_pDataTableDrawing ? m_pDataTableDrawing->GetNumPages() : 0;
  if (m_pDataTableDrawing) m_pDataTableDrawing->GetPageLabels(labels);
  m_pageGrid.SetNumRows(pages);
  for (int page = 0; page < pages; ++page) {
    m_pageGrid.SetCellText(page, 0, CString(AString::Format(L"%d", page + 1).ToUtf8()));
    // There may be fewer labels than pages; the pages left over get an empty label.
    const AString label =
        page < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(page)] : AString();
    m_pageGrid.SetCellText(page, 1, CString(label.ToUtf8()));
  }
  for (long column = 0; column < m_pageGrid.GetNumberOfColumns(); ++column) {
    m_pageGrid.SetTextJustification(column, kGotoPageLeftJustified);
    // Measured after the rows are filled, so that the widths fit their texts.
    m_pageGrid.SetColumnWidth(column, m_pageGrid.GetIdealColumnWidth(column, 0));
  }
  m_pageGrid.SelectRows({m_currentPage});
  m_pageGrid.ScrollToRow(m_currentPage);
  return FALSE;
}

void CGotoPageDlg::OnOK() {
  // Without a selected row the page shown stays.
  const long selected = m_pageGrid.GetSelectedRow();
  if (selected >= 0) m_currentPage = static_cast<int>(selected);
  // The page is shown before the dialog closes, even when it is unchanged.
  if (m_pDataTableDrawing) m_pDataTableDrawing->GoToPage(m_currentPage);
  EndDialog(IDOK);
}
