/*
 * Runs a grid page whose rows are stored items and whose columns are described by the derived
 * class. Values travel as one Values per row: ReadStoredRow fills it and ShowCell puts it into
 * cells, while ReadRow collects it from the cells and WriteStoredRow stores it. Copy and paste use
 * the same two cell methods, with mCopiedRow in between. Fonts are the exception to cells holding
 * the data: they live in m_rowFonts, and the grid shows only their description.
 */
#include "properties/CItemTablePage.h"

#include "kxcore/diag/Assert.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "mfc/dlg/DDX.h"
#include "mfc/menu/CMenu.h"
#include "properties/PlotGridUtils.h"

IMPLEMENT_DYNAMIC(CItemTablePage, CPropertyPage)

// The grid menu's commands, for every item table.
BEGIN_MESSAGE_MAP(CItemTablePage, CPropertyPage)
ON_COMMAND(CItemTablePage::kCopyRow, OnCopyRow)
ON_COMMAND(CItemTablePage::kPasteColumnOnSelectedRows, OnPasteColumnOnSelectedRows)
ON_COMMAND(CItemTablePage::kPasteColumnOnAllRows, OnPasteColumnOnAllRows)
ON_COMMAND(CItemTablePage::kPasteRowOnSelectedRows, OnPasteRowOnSelectedRows)
ON_COMMAND(CItemTablePage::kPasteRowOnAllRows, OnPasteRowOnAllRows)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kReadOnlyColor = RGB(230, 230, 230);

CString NarrowText(const AString& text) { return CString(i18n::CStr(text).c_str()); }

}  // namespace

// m_rowFonts gets one zeroed entry per row at once, so it can be indexed by any valid row before
// the first load.
CItemTablePage::CItemTablePage(UINT dialogID, UINT gridID, int rowCount)
    : CPropertyPage(dialogID),
      m_gridID(gridID),
      m_rowCount(rowCount),
      m_rowFonts(static_cast<std::size_t>(rowCount), LOGFONTA{}) {}

CItemTablePage::~CItemTablePage() = default;

void CItemTablePage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // Ties m_grid to the dialog's control; InitGrid can use the grid only after this exchange, which
  // the base OnInitDialog runs.
  DDX_Control(dx, static_cast<int>(m_gridID), m_grid);
}

BOOL CItemTablePage::OnInitDialog() {
  CPropertyPage::OnInitDialog();
  InitGrid();
  LoadFromRegistry();
  return TRUE;
}

// Decides which columns are enabled, loaded and pasted into. Name and font description columns are
// not editable, and a column out of range asserts and counts as not editable.
bool CItemTablePage::IsColumnEditable(long column) const {
  const std::vector<Column>& columns = GetColumns();
  if (!KX_ASSERT(column >= 0 && column < static_cast<long>(columns.size()) &&
                 "col < m_grid.GetNumberOfColumns()"))
    return false;
  const ColumnKind kind = columns[static_cast<std::size_t>(column)].kind;
  return kind != kNameColumn && kind != kFontTextColumn;
}

void CItemTablePage::InitGrid() {
  m_grid.SetShowRowNumber(ShowsRowNumbers());
  m_grid.SetNumRows(m_rowCount);
  const std::vector<Column>& columns = GetColumns();
  for (long c = 0; c < static_cast<long>(columns.size()); ++c) {
    const Column& column = columns[static_cast<std::size_t>(c)];
    if (!IsColumnEditable(c)) {
      m_grid.EnableColumn(c, false);
      m_grid.SetColumnBkColor(c, kReadOnlyColor);
    }
    if (column.kind == kMenuColumn) {
      // The choices are joined with commas and no leading one, so A, B and C become "A,B,C".
      AString joined;
      for (std::size_t i = 0; i < column.choices.size(); ++i)
        joined += (i ? AString(L",") : AString()) + column.choices[i];
      m_grid.AddMenuStrings(c, NarrowText(joined), 0, 0);
    }
  }
  PlotGridUtils::FitColumnWidths(m_grid);
}

void CItemTablePage::LoadFromRegistry() {
  for (int row = 0; row < m_rowCount; ++row) {
    Values values(GetColumns().size());
    ReadStoredRow(row, values);
    // Column 0 is let through because the item's name must be shown although it cannot be edited.
    // A font description column is skipped, since ShowCell writes it along with its font button
    // column.
    for (long c = 0; c < static_cast<long>(values.size()); ++c)
      if (c == 0 || IsColumnEditable(c)) ShowCell(values, row, c);
  }
  if (FitsAfterLoading()) PlotGridUtils::FitColumnWidths(m_grid);
}

// Writes one cell according to its column's kind. Values must have an entry for each column, even
// when only one of them is shown; otherwise it asserts and leaves the grid alone.
void CItemTablePage::ShowCell(const Values& values, long row, long column) {
  const std::vector<Column>& columns = GetColumns();
  if (!KX_ASSERT(row >= 0 && row < m_grid.GetNumRows() && "row < m_grid.GetNumRows()") ||
      !KX_ASSERT(column >= 0 && column < static_cast<long>(columns.size()) &&
                 values.size() == columns.size() && "col < m_grid.GetNumberOfColumns()"))
    return;
  const Value& value = values[static_cast<std::size_t>(column)];
  switch (columns[static_cast<std::size_t>(column)].kind) {
    case kNameColumn:
    case kMenuColumn:
      m_grid.SetCellText(row, column, NarrowText(value.text));
      break;
    case kColorColumn:
      m_grid.SetCellValue(row, column, static_cast<long>(value.color));
      break;
    case kCheckColumn:
      m_grid.SetCheckboxCell(row, column, value.checked);
      break;
    case kNumberColumn:
      PlotGridUtils::SetIntCellText(m_grid, row, column, value.number);
      break;
    case kFontButtonColumn:
      // Keeps the real font for the row and writes its description one column to the right, so a
      // kFontButtonColumn must be followed directly by its kFontTextColumn.
      m_rowFonts[static_cast<std::size_t>(row)] = value.font;
      m_grid.SetCellText(row, column + 1, NarrowText(PlotGridUtils::GetFontText(value.font)));
      break;
    case kFontTextColumn:
      break;
  }
}

void CItemTablePage::ReadRow(Values& values, long row) const {
  const std::vector<Column>& columns = GetColumns();
  // Sized before the row check, so even a bad row gives the caller a full set of default values.
  values.assign(columns.size(), Value());
  if (!KX_ASSERT(row >= 0 && row < m_grid.GetNumRows() && "row < m_grid.GetNumRows()")) return;
  for (long c = 0; c < static_cast<long>(columns.size()); ++c) {
    const Column& column = columns[static_cast<std::size_t>(c)];
    Value& value = values[static_cast<std::size_t>(c)];
    switch (column.kind) {
      case kNameColumn:
      case kMenuColumn:
        value.text = i18n::AStr(m_grid.GetCellText(row, c).GetString());
        break;
      case kColorColumn:
        value.color = static_cast<COLORREF>(m_grid.GetCellValue(row, c));
        break;
      case kCheckColumn:
        value.checked = m_grid.GetCheckboxCell(row, c) == 1;
        break;
      case kNumberColumn:
        // The fallback goes in first, then ReadIntCell checks the text against the column's range.
        // Its failure is only marked as refused; SaveToRegistry and OnCopyRow decide through
        // KeepRefused what replaces it.
        value.number = column.fallback;
        value.refused = !PlotGridUtils::ReadIntCell(m_grid, row, c, *column.range, value.number);
        break;
      case kFontButtonColumn:
        value.font = m_rowFonts[static_cast<std::size_t>(row)];
        break;
      case kFontTextColumn:
        break;
    }
  }
}

// Accepts the row as read; a page whose columns depend on each other can override it.
void CItemTablePage::CheckReadRow(Values&, const Values&) const {}

// Reads each stored row before overwriting it, because KeepRefused and CheckReadRow need the old
// values for entries the grid text could not supply.
void CItemTablePage::SaveToRegistry() {
  for (int row = 0; row < m_rowCount; ++row) {
    Values stored(GetColumns().size());
    ReadStoredRow(row, stored);
    Values values;
    ReadRow(values, row);
    CPropertyListPage::KeepRefused(values, stored);
    CheckReadRow(values, stored);
    WriteStoredRow(row, values);
  }
}

void CItemTablePage::OnOK() {
  SaveToRegistry();
  CPropertyPage::OnOK();
}

void CItemTablePage::OnRestoreDefaults() {
  // The store is reset first, since the reload takes the cells from it; edits not yet saved are
  // lost.
  RestoreStored();
  LoadFromRegistry();
}

// --- The right-click menu

void CItemTablePage::OnGridRightClick(BOOL flag, long row, long column, long x, long y) {
  if (!flag) return;
  // The menu commands carry no arguments, so the clicked cell is remembered here for OnCopyRow and
  // PasteColumn.
  mSelectedRow = static_cast<int>(row);
  mSelectedCol = static_cast<int>(column);
  ShowGridMenu(x, y, column);
}

void CItemTablePage::ShowGridMenu(long x, long y, long column) {
  CPoint point(static_cast<int>(x), static_cast<int>(y));
  // The event's point is taken as relative to the grid, while TrackPopupMenu needs screen
  // coordinates.
  if (CWnd* grid = GetDlgItem(static_cast<int>(m_gridID))) grid->ClientToScreen(&point);
  CMenu menu;
  if (!KX_ASSERT(menu.LoadMenu(kGridMenu) && "the module has the grid menu")) return;
  // The popup belongs to the loaded menu and goes with it in DestroyMenu, so it needs no cleanup
  // of its own.
  CMenu* popup = menu.GetSubMenu(0);
  if (KX_ASSERT(popup && "the grid menu has its popup")) {
    UpdateGridMenu(*popup, column);
    popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, this);
  }
  menu.DestroyMenu();
}

// Before the first copy all four paste commands are grayed. Later, a click on the name column with
// no row selected leaves only kPasteRowOnAllRows enabled among them: the missing selection grays
// both selected-row commands and the read-only column both column commands.
void CItemTablePage::UpdateGridMenu(CMenu& menu, long column) {
  const auto gray = [&menu](UINT id) { menu.EnableMenuItem(id, MF_BYCOMMAND | MF_GRAYED); };
  if (!mIsCopied) {
    for (UINT id : {kPasteColumnOnSelectedRows, kPasteRowOnSelectedRows, kPasteColumnOnAllRows,
                    kPasteRowOnAllRows})
      gray(id);
    return;
  }
  if (!HasSelectedRows()) {
    gray(kPasteColumnOnSelectedRows);
    gray(kPasteRowOnSelectedRows);
  }
  if (!IsColumnEditable(column)) {
    gray(kPasteColumnOnSelectedRows);
    gray(kPasteColumnOnAllRows);
  }
}

// The buffer starts with room for every row and is then cut to the number reported: with 9 rows
// and 2 selected, 9 entries shrink to 2.
void CItemTablePage::CollectSelectedRows(std::vector<long>& rows) const {
  rows.assign(static_cast<std::size_t>(m_grid.GetNumRows()), 0);
  const long count = m_grid.GetSelectedRows(m_grid.GetNumRows(), rows.data());
  rows.resize(static_cast<std::size_t>(count));
}

bool CItemTablePage::HasSelectedRows() const {
  std::vector<long> rows;
  CollectSelectedRows(rows);
  return !rows.empty();
}

std::vector<long> CItemTablePage::AllRows() const {
  std::vector<long> rows;
  for (long r = 0; r < m_grid.GetNumRows(); ++r) rows.push_back(r);
  return rows;
}

void CItemTablePage::OnCopyRow() {
  Values values;
  ReadRow(values, mSelectedRow);
  // A first copy keeps what its checks refuse as the row's fallbacks.
  Values previous = mCopiedRow;
  // Later copies skip this block and use the preceding copy as the replacement for refused
  // entries.
  if (!mIsCopied) {
    previous.assign(GetColumns().size(), Value());
    for (std::size_t c = 0; c < previous.size(); ++c) previous[c].number = GetColumns()[c].fallback;
  }
  CPropertyListPage::KeepRefused(values, previous);
  CheckReadRow(values, previous);
  mCopiedRow = values;
  mIsCopied = true;
}

// Source and target are the same column, the one last right-clicked. Pasting a font button column
// also updates m_rowFonts and the description, through ShowCell.
void CItemTablePage::PasteColumn(const std::vector<long>& rows) {
  if (!KX_ASSERT(mIsCopied) || !KX_ASSERT(IsColumnEditable(mSelectedCol))) return;
  for (long row : rows) ShowCell(mCopiedRow, row, mSelectedCol);
}

void CItemTablePage::PasteRow(const std::vector<long>& rows) {
  if (!KX_ASSERT(mIsCopied)) return;
  // Columns that are not editable are left out, so each target row keeps its own name.
  for (long row : rows)
    for (long c = 0; c < static_cast<long>(GetColumns().size()); ++c)
      if (IsColumnEditable(c)) ShowCell(mCopiedRow, row, c);
}

void CItemTablePage::OnPasteColumnOnSelectedRows() {
  std::vector<long> rows;
  CollectSelectedRows(rows);
  PasteColumn(rows);
}

void CItemTablePage::OnPasteColumnOnAllRows() { PasteColumn(AllRows()); }

void CItemTablePage::OnPasteRowOnSelectedRows() {
  std::vector<long> rows;
  CollectSelectedRows(rows);
  PasteRow(rows);
}

void CItemTablePage::OnPasteRowOnAllRows() { PasteRow(AllRows()); }

// --- The font button

void CItemTablePage::OnGridButtonClick(BOOL flag, long row, long column, long, long) {
  const std::vector<Column>& columns = GetColumns();
  // Column 0 is refused as well, because the colour is read from the column to the left.
  if (!flag || row < 0 || row >= m_rowCount || column < 1 ||
      column >= static_cast<long>(columns.size()) ||
      columns[static_cast<std::size_t>(column)].kind != kFontButtonColumn)
    return;
  // The font's colour is the column before the button.
  const long colorColumn = column - 1;
  // Colour and font come from the page's current state, not the store, so the dialog opens with
  // edits not yet saved.
  const auto color = static_cast<COLORREF>(m_grid.GetCellValue(row, colorColumn));
  CVelmarFontDialog dialog(m_rowFonts[static_cast<std::size_t>(row)], color, nullptr);
  if (dialog.DoModal() != IDOK) return;
  // Only the font and colour entries are filled, and only those two are shown, so the row's other
  // cells stay as they are.
  Values values(columns.size());
  values[static_cast<std::size_t>(column)].font = dialog.GetLogFont();
  values[static_cast<std::size_t>(colorColumn)].color = dialog.GetColor();
  ShowCell(values, row, column);
  ShowCell(values, row, colorColumn);
  PlotGridUtils::FitColumnWidths(m_grid);
}
