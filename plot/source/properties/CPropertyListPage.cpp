/*
 * Runs an options page that edits stored settings in a grid, one row per setting. The derived page
 * supplies the row descriptions and the reading, writing and restoring of its values; the code
 * here matches the two by index, so both must have the same length and order. Opening the page
 * sets up the cells, then loads the stored values into them; OK reads the cells back and stores
 * them. Fonts are the exception: they live in m_fonts, and the grid shows just a button and a
 * description.
 */
#include "properties/CPropertyListPage.h"

#include "kxcore/diag/Assert.h"
#include "kxfacekit/prop/CVelmarFontDialog.h"
#include "mfc/dlg/DDX.h"
#include "properties/PlotGridUtils.h"

IMPLEMENT_DYNAMIC(CPropertyListPage, CPropertyPage)

namespace {

// The order of the columns in the grid; user edits are accepted in the value column only.
constexpr long kNameColumn = 0;
constexpr long kValueColumn = 1;
constexpr long kDescriptionColumn = 2;
constexpr COLORREF kHeadingColor = RGB(230, 230, 230);

CString Narrow(const AString& text) { return CString(i18n::CStr(text).c_str()); }
AString Wide(const CString& text) { return i18n::AStr(text.GetString()); }

// The choices of a menu cell, joined by ",".
CString JoinChoices(const std::vector<AString>& choices) {
  // The separator goes in front of each choice but the first, so "A" and "B" give "A,B" and an
  // empty list gives an empty text.
  AString joined;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    if (i > 0) joined += L",";
    joined += choices[i];
  }
  return Narrow(joined);
}

}  // namespace

CPropertyListPage::CPropertyListPage(UINT dialogID, UINT gridID)
    : CPropertyPage(dialogID), m_gridID(gridID) {}

CPropertyListPage::~CPropertyListPage() = default;

void CPropertyListPage::DoDataExchange(CDataExchange* dx) {
  CPropertyPage::DoDataExchange(dx);
  // Ties m_grid to the dialog's control. Until this has run, the grid must not be used.
  DDX_Control(dx, static_cast<int>(m_gridID), m_grid);
}

BOOL CPropertyListPage::OnInitDialog() {
  // The base call comes first because it runs the data exchange that attaches m_grid, which
  // InitGrid needs. InitGrid in turn must precede the load, as it creates the rows and cell types
  // that the values go into.
  CPropertyPage::OnInitDialog();
  InitGrid();
  LoadFromRegistry();
  if (FitsAfterLoading()) PlotGridUtils::FitColumnWidths(m_grid);
  return TRUE;
}

// A row with no entry in m_fonts yet gets a zeroed font, and the lookup adds nothing to the map.
LOGFONTA CPropertyListPage::GetRowFont(long row) const {
  const auto it = m_fonts.find(row);
  return it == m_fonts.end() ? LOGFONTA{} : it->second;
}

void CPropertyListPage::InitGrid() {
  const std::vector<Row>& rows = GetRows();
  m_grid.SetNumRows(static_cast<long>(rows.size()));
  m_grid.EnableColumn(kNameColumn, false);
  m_grid.EnableColumn(kDescriptionColumn, false);
  for (long r = 0; r < static_cast<long>(rows.size()); ++r) {
    const Row& row = rows[static_cast<std::size_t>(r)];
    m_grid.SetCellText(r, kNameColumn, Narrow(row.label));
    switch (row.kind) {
      // A heading is disabled as a whole row and shaded, and its value cell keeps the grid's
      // default type.
      case kHeadingRow:
        m_grid.EnableRow(r, false);
        m_grid.SetRowBkColor(r, kHeadingColor);
        break;
      case kColorRow:
        m_grid.SetCellTypeInMixedColumn(r, kValueColumn, CVelmarGrid::kColorCell);
        break;
      case kFontRow:
        m_grid.SetCellTypeInMixedColumn(r, kValueColumn, CVelmarGrid::kButtonCell);
        m_grid.SetCellText(r, kValueColumn, Narrow(row.caption ? row.caption : L""));
        break;
      case kCheckRow:
        m_grid.SetCellTypeInMixedColumn(r, kValueColumn, CVelmarGrid::kCheckboxCell);
        break;
      case kMenuRow:
        m_grid.SetCellTypeInMixedColumn(r, kValueColumn, CVelmarGrid::kMenuCell);
        m_grid.AddMenuStringsToCell(r, kValueColumn, JoinChoices(row.choices), 0, 0);
        break;
      case kNumberRow:
        m_grid.SetCellTypeInMixedColumn(r, kValueColumn, CVelmarGrid::kTextCell);
        break;
    }
  }
  // Here the widths are fitted before any stored value is shown. Pages that answer true are fitted
  // in OnInitDialog instead, after the load.
  if (!FitsAfterLoading()) PlotGridUtils::FitColumnWidths(m_grid);
}

void CPropertyListPage::LoadFromRegistry() {
  // Sized to the rows beforehand, so an entry that ReadStored does not fill keeps the defaults of
  // Value.
  Values values(GetRows().size());
  ReadStored(values);
  for (long r = 0; r < static_cast<long>(values.size()); ++r) ShowRow(values, r);
}

void CPropertyListPage::FitDescriptionColumn() {
  m_grid.SetColumnWidth(kDescriptionColumn, m_grid.GetIdealColumnWidth(kDescriptionColumn, 0));
}

void CPropertyListPage::ShowRow(const Values& values, long row) {
  const std::vector<Row>& rows = GetRows();
  // The size test matters as much as the row test, because the same index is used in both lists.
  if (!KX_ASSERT(row >= 0 && row < static_cast<long>(rows.size()) && values.size() == rows.size() &&
                 "a row of the page"))
    return;
  const Value& value = values[static_cast<std::size_t>(row)];
  switch (rows[static_cast<std::size_t>(row)].kind) {
    case kHeadingRow:
      break;
    case kColorRow:
      m_grid.SetCellValue(row, kValueColumn, static_cast<long>(value.color));
      m_grid.SetCellText(row, kDescriptionColumn, Narrow(PlotGridUtils::GetColorText(value.color)));
      break;
    case kFontRow:
      // Kept here because the cell holds only a button. ReadGrid takes the font from this map when
      // saving.
      m_fonts[row] = value.font;
      m_grid.SetCellText(row, kDescriptionColumn, Narrow(PlotGridUtils::GetFontText(value.font)));
      FitDescriptionColumn();
      break;
    case kCheckRow:
      m_grid.SetCheckboxCell(row, kValueColumn, value.checked);
      break;
    case kMenuRow:
      m_grid.SetCellText(row, kValueColumn, Narrow(value.text));
      break;
    case kNumberRow:
      PlotGridUtils::SetIntCellText(m_grid, row, kValueColumn, value.number);
      break;
  }
}

void CPropertyListPage::ReadGrid(Values& values) const {
  const std::vector<Row>& rows = GetRows();
  values.resize(rows.size());
  for (long r = 0; r < static_cast<long>(rows.size()); ++r) {
    const Row& row = rows[static_cast<std::size_t>(r)];
    Value& value = values[static_cast<std::size_t>(r)];
    switch (row.kind) {
      case kHeadingRow:
        break;
      case kColorRow:
        value.color = static_cast<COLORREF>(m_grid.GetCellValue(r, kValueColumn));
        break;
      case kFontRow:
        value.font = GetRowFont(r);
        break;
      case kCheckRow:
        // Any state other than 1 is read as unticked.
        value.checked = m_grid.GetCheckboxCell(r, kValueColumn) == 1;
        break;
      case kMenuRow:
        value.text = Wide(m_grid.GetCellText(r, kValueColumn));
        break;
      case kNumberRow:
        // Set before the read, which is handed the same variable to fill, so the fallback is
        // already in place if the text is no integer.
        value.number = row.fallback;
        // A false answer marks the number as refused, and SaveToRegistry then replaces it with the
        // stored one.
        value.refused =
            !PlotGridUtils::ReadIntCell(m_grid, r, kValueColumn, *row.range, value.number);
        break;
    }
  }
}

void CPropertyListPage::SaveToRegistry() {
  Values values;
  ReadGrid(values);
  // The stored values are read again before writing, so that a refused number can be put back. If
  // 5 is stored and the typed number is refused, 5 is written again while the other rows take
  // their new values.
  Values stored(GetRows().size());
  ReadStored(stored);
  KeepRefused(values, stored);
  WriteStored(values);
}

void CPropertyListPage::KeepRefused(Values& values, const Values& previous) {
  // The shorter list sets the limit, so values without an earlier counterpart stay as they are.
  for (std::size_t i = 0; i < values.size() && i < previous.size(); ++i) {
    if (values[i].refused) values[i].number = previous[i].number;
  }
}

void CPropertyListPage::OnOK() {
  // Saved before the base class handles OK, while the grid still holds the user's input.
  SaveToRegistry();
  CPropertyPage::OnOK();
}

void CPropertyListPage::OnRestoreDefaults() {
  // The stored values are overwritten at once, not on OK. The reload then shows them and discards
  // unsaved edits in the grid.
  RestoreStored();
  LoadFromRegistry();
}

void CPropertyListPage::OnGridValueChanged(long row, long column) {
  const std::vector<Row>& rows = GetRows();
  // Only colour rows have a description that follows the cell's value; font descriptions are
  // rewritten by ShowRow.
  if (column != kValueColumn || row < 0 || row >= static_cast<long>(rows.size()) ||
      rows[static_cast<std::size_t>(row)].kind != kColorRow)
    return;
  const auto color = static_cast<COLORREF>(m_grid.GetCellValue(row, kValueColumn));
  m_grid.SetCellText(row, kDescriptionColumn, Narrow(PlotGridUtils::GetColorText(color)));
  if (RefitsAfterColorChange()) FitDescriptionColumn();
}

void CPropertyListPage::OnGridButtonClick(BOOL flag, long row, long column, long, long) {
  const std::vector<Row>& rows = GetRows();
  // Row 0 is turned away because the row above it is needed for the colour.
  if (!flag || column != kValueColumn || row < 1 || row >= static_cast<long>(rows.size()) ||
      rows[static_cast<std::size_t>(row)].kind != kFontRow)
    return;
  // The font row's text colour is the colour row above it.
  const long colorRow = row - 1;
  if (!KX_ASSERT(rows[static_cast<std::size_t>(colorRow)].kind == kColorRow &&
                 "a font row follows its colour row"))
    return;
  const auto color = static_cast<COLORREF>(m_grid.GetCellValue(colorRow, kValueColumn));
  CVelmarFontDialog dialog(GetRowFont(row), color, nullptr);
  if (dialog.DoModal() != IDOK) return;
  // Full length, although two entries are filled, because ShowRow insists on one value per row.
  // The blank entries are never shown, since only the two filled rows are passed on.
  Values values(rows.size());
  values[static_cast<std::size_t>(colorRow)].color = dialog.GetColor();
  values[static_cast<std::size_t>(row)].font = dialog.GetLogFont();
  // Both rows change together, and only in the page: the colour goes to its cell and the font to
  // m_fonts. They are stored when the page is saved.
  ShowRow(values, colorRow);
  ShowRow(values, row);
}
