/*
 * Models a grid control in memory: columns copied from the control's resource description, and
 * rows that hold one cell per column. Setters and getters check their indexes and quietly ignore,
 * or answer a default for, a place outside the grid. The Simulate methods stand in for the user:
 * they check that the action is allowed, store the result and report it to the parent window
 * through Fire. Columns exist only once the window does, so column settings and rows belong after
 * its creation.
 */
#include "kxface/grid/CVelmarGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kxcore/string/NumberText.h"
#include "mfc/cmd/EventSink.h"

namespace {

// Marks a row or column without a background of its own; it differs from white, which is a real
// colour.
constexpr COLORREF kNoGridColor = 0xFFFFFFFF;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr long kPixelsPerChar = 7;
constexpr long kColumnMargin = 12;

std::vector<std::string> SplitChoices(const std::string& list) {
  std::vector<std::string> choices;
  std::size_t start = 0;
  // The test allows start to equal the size, so a trailing comma yields a last empty choice:
  // "a,b," gives "a", "b" and "". An empty list gives one empty choice, never an empty vector.
  while (start <= list.size()) {
    const std::size_t end = list.find(',', start);
    choices.push_back(list.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return choices;
}

// "1"/"true"/"on" or "0"/"false"/"off"; false for anything else.
bool ParseCheck(const std::string& text, bool& checked) {
  if (text == "1" || text == "true" || text == "on") {
    checked = true;
    return true;
  }
  if (text == "0" || text == "false" || text == "off") {
    checked = false;
    return true;
  }
  return false;
}

// "0x" and up to eight hex digits.
bool ParseColor(const std::string& text, long& value) {
  if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
    return false;
  char* end = nullptr;
  const unsigned long parsed = std::strtoul(text.c_str() + 2, &end, 16);
  // Parsing must have reached the end of the text, so "0x12G" is refused.
  if (!end || *end != '\0') return false;
  value = static_cast<long>(parsed & 0xFFFFFFFFul);
  return true;
}

}  // namespace

CVelmarGrid::CVelmarGrid() = default;
CVelmarGrid::~CVelmarGrid() = default;

// Copies the column descriptions on first need, which is why it is const yet fills m_columns.
// Until the window exists it does nothing and may be tried again; after that the copy is made
// once, and later changes to m_ctl.gridColumns are not picked up.
void CVelmarGrid::EnsureColumns() const {
  if (m_columnsTaken || !m_hWnd) return;
  m_columnsTaken = true;
  for (const ResGridColumn& spec : m_ctl.gridColumns) {
    Column column;
    column.spec = spec;
    m_columns.push_back(column);
  }
}

bool CVelmarGrid::IsCell(long row, long column) const {
  EnsureColumns();
  return row >= 0 && column >= 0 && row < static_cast<long>(m_rows.size()) &&
         column < static_cast<long>(m_columns.size());
}

// Answers null outside the grid. The pointer goes into the row vectors, so it must not be kept
// across SetNumRows or DeleteRow.
CVelmarGrid::Cell* CVelmarGrid::CellAt(long row, long column) {
  return IsCell(row, column)
             ? &m_rows[static_cast<std::size_t>(row)].cells[static_cast<std::size_t>(column)]
             : nullptr;
}

const CVelmarGrid::Cell* CVelmarGrid::CellAt(long row, long column) const {
  return const_cast<CVelmarGrid*>(this)->CellAt(row, column);
}

// Grows or shrinks the grid at its end; the rows that remain keep their contents, and a negative
// count means none. New rows get one cell per column known at this moment, so the columns are
// taken first.
void CVelmarGrid::SetNumRows(long rows) {
  EnsureColumns();
  const std::size_t count = static_cast<std::size_t>(std::max(0L, rows));
  const std::size_t before = m_rows.size();
  m_rows.resize(count);
  for (std::size_t r = before; r < count; ++r) {
    m_rows[r].cells.resize(m_columns.size());
    for (std::size_t c = 0; c < m_columns.size(); ++c)
      m_rows[r].cells[c].text = m_columns[c].spec.initialText;
  }
}

long CVelmarGrid::GetNumRows() const { return static_cast<long>(m_rows.size()); }

long CVelmarGrid::GetNumberOfColumns() const {
  EnsureColumns();
  return static_cast<long>(m_columns.size());
}

// GetNumberOfColumns also takes the columns if needed, so the range test has to come before
// m_columns is indexed. The other column methods rely on the same order.
void CVelmarGrid::EnableColumn(long column, bool enable) {
  if (column >= 0 && column < GetNumberOfColumns())
    m_columns[static_cast<std::size_t>(column)].enabled = enable;
}

void CVelmarGrid::EnableRow(long row, bool enable) {
  if (row >= 0 && row < GetNumRows()) m_rows[static_cast<std::size_t>(row)].enabled = enable;
}

void CVelmarGrid::SetColumnBkColor(long column, COLORREF color) {
  if (column >= 0 && column < GetNumberOfColumns())
    m_columns[static_cast<std::size_t>(column)].background = color;
}

void CVelmarGrid::SetRowBkColor(long row, COLORREF color) {
  if (row >= 0 && row < GetNumRows()) m_rows[static_cast<std::size_t>(row)].background = color;
}

void CVelmarGrid::SetCellText(long row, long column, const CString& text) {
  if (Cell* cell = CellAt(row, column)) cell->text = text.GetString();
}

CString CVelmarGrid::GetCellText(long row, long column) const {
  const Cell* cell = CellAt(row, column);
  return cell ? CString(cell->text.c_str()) : CString();
}

void CVelmarGrid::SetCellValue(long row, long column, long value) {
  if (Cell* cell = CellAt(row, column)) cell->value = value;
}

long CVelmarGrid::GetCellValue(long row, long column) const {
  const Cell* cell = CellAt(row, column);
  return cell ? cell->value : 0;
}

void CVelmarGrid::SetCheckboxCell(long row, long column, bool checked) {
  if (Cell* cell = CellAt(row, column)) cell->checked = checked;
}

long CVelmarGrid::GetCheckboxCell(long row, long column) const {
  const Cell* cell = CellAt(row, column);
  return cell && cell->checked ? 1 : 0;
}

void CVelmarGrid::SetCellTypeInMixedColumn(long row, long column, long kind) {
  if (Cell* cell = CellAt(row, column)) cell->kind = kind;
}

void CVelmarGrid::AddMenuStrings(long column, const CString& list, long, long) {
  if (column >= 0 && column < GetNumberOfColumns())
    m_columns[static_cast<std::size_t>(column)].choices = SplitChoices(list.GetString());
}

void CVelmarGrid::AddMenuStringsToCell(long row, long column, const CString& list, long, long) {
  if (Cell* cell = CellAt(row, column)) cell->choices = SplitChoices(list.GetString());
}

// Writes selected row indexes in ascending order and stops at maxCount, so the caller's array
// needs room for that many. The answer is the number written, not the total selected.
long CVelmarGrid::GetSelectedRows(long maxCount, long* rows) const {
  long count = 0;
  for (long r = 0; r < GetNumRows() && count < maxCount; ++r)
    if (m_rows[static_cast<std::size_t>(r)].selected) rows[count++] = r;
  return count;
}

// Takes the longer of the title and the longest cell text: 10 characters give 10 * 7 + 12 = 82
// pixels. The column itself is not resized; that takes SetColumnWidth.
long CVelmarGrid::GetIdealColumnWidth(long column, long) const {
  if (column < 0 || column >= GetNumberOfColumns()) return 0;
  std::size_t chars = m_columns[static_cast<std::size_t>(column)].spec.title.size();
  for (const Row& row : m_rows)
    chars = std::max(chars, row.cells[static_cast<std::size_t>(column)].text.size());
  return static_cast<long>(chars) * kPixelsPerChar + kColumnMargin;
}

void CVelmarGrid::SetColumnWidth(long column, long width) {
  if (column >= 0 && column < GetNumberOfColumns())
    m_columns[static_cast<std::size_t>(column)].width = width;
}

CString CVelmarGrid::GetColumnTitle(long column) const {
  if (column < 0 || column >= GetNumberOfColumns()) return CString();
  return CString(m_columns[static_cast<std::size_t>(column)].spec.title.c_str());
}

long CVelmarGrid::GetColumnWidth(long column) const {
  if (column < 0 || column >= GetNumberOfColumns()) return 0;
  return m_columns[static_cast<std::size_t>(column)].width;
}

// The column's kind decides, except in a mixed column, where each cell has its own. A kind set
// with SetCellTypeInMixedColumn is stored in any column but has no effect elsewhere.
long CVelmarGrid::GetCellKind(long row, long column) const {
  const Cell* cell = CellAt(row, column);
  if (!cell) return kTextCell;
  const long columnKind = m_columns[static_cast<std::size_t>(column)].spec.kind;
  return columnKind == kMixedColumn ? cell->kind : columnKind;
}

bool CVelmarGrid::IsRowEnabled(long row) const {
  return row >= 0 && row < GetNumRows() && m_rows[static_cast<std::size_t>(row)].enabled;
}

bool CVelmarGrid::IsColumnEnabled(long column) const {
  return column >= 0 && column < GetNumberOfColumns() &&
         m_columns[static_cast<std::size_t>(column)].enabled;
}

// The grid, the column and the row can each block editing. An index outside the grid counts as not
// enabled, so it is never editable.
bool CVelmarGrid::IsCellEditable(long row, long column) const {
  return !m_readOnly && !IsColumnReadOnly(column) && IsRowEnabled(row) && IsColumnEnabled(column);
}

void CVelmarGrid::SetColumnReadOnly(long column, bool readOnly) {
  if (column >= 0 && column < GetNumberOfColumns())
    m_columns[static_cast<std::size_t>(column)].readOnly = readOnly;
}

bool CVelmarGrid::IsColumnReadOnly(long column) const {
  return column >= 0 && column < GetNumberOfColumns() &&
         m_columns[static_cast<std::size_t>(column)].readOnly;
}

// Replaces the column's whole rule. Only later edits are checked against it; texts already in the
// cells, and those set with SetCellText, are not.
void CVelmarGrid::SetFloatValidation(long column, double low, double high, long, bool refuseEmpty,
                                     bool, bool) {
  if (column < 0 || column >= GetNumberOfColumns()) return;
  m_columns[static_cast<std::size_t>(column)].validation =
      FloatValidation{.active = true, .low = low, .high = high, .refuseEmpty = refuseEmpty};
}

bool CVelmarGrid::IsValidColumnEntry(long column, const std::string& text) const {
  if (column < 0 || column >= GetNumberOfColumns()) return false;
  const FloatValidation& rule = m_columns[static_cast<std::size_t>(column)].validation;
  if (!rule.active) return true;
  // Empty text is settled before parsing, since it is not a number and would otherwise be refused
  // even where it is allowed.
  if (text.empty()) return !rule.refuseEmpty;
  double value = 0.0;
  if (!NumberText::FromText(AString::FromUtf8(text).c_str(), value) || !std::isfinite(value))
    return false;
  // Both limits are included: with 0 and 10, "10" passes and "10.5" does not.
  return value >= rule.low && value <= rule.high;
}

// Changes the grid's own copy of the description; the column width stays as it was.
void CVelmarGrid::ResetColumnTitle(long column, const CString& title) {
  if (column < 0 || column >= GetNumberOfColumns()) return;
  m_columns[static_cast<std::size_t>(column)].spec.title = title.GetString();
}

void CVelmarGrid::DeleteRow(long row) {
  if (row < 0 || row >= GetNumRows()) return;
  // Later rows move up by one, so a caller deleting several rows should go from the highest index
  // down.
  m_rows.erase(m_rows.begin() + row);
}

// A row's colour wins over its column's, and white is used when neither has one.
COLORREF CVelmarGrid::GetCellBkColor(long row, long column) const {
  if (!IsCell(row, column)) return kWhite;
  const COLORREF rowColor = m_rows[static_cast<std::size_t>(row)].background;
  if (rowColor != kNoGridColor) return rowColor;
  const COLORREF columnColor = m_columns[static_cast<std::size_t>(column)].background;
  return columnColor != kNoGridColor ? columnColor : kWhite;
}

std::vector<std::string> CVelmarGrid::GetMenuChoices(long row, long column) const {
  const Cell* cell = CellAt(row, column);
  if (!cell) return {};
  // A cell's own list replaces the column's list rather than adding to it.
  return cell->choices.empty() ? m_columns[static_cast<std::size_t>(column)].choices
                               : cell->choices;
}

// Calls the parent's OnEvent directly with this control's id, so the handler runs before the
// simulated action returns. Without a parent the event is dropped.
void CVelmarGrid::Fire(long dispid, const std::vector<long>& args) {
  if (CWnd* parent = GetParent())
    parent->OnEvent(static_cast<UINT>(GetDlgCtrlID()), dispid, AfxEventArgs(args));
}

// Applies a typed value as the cell's kind demands. The result goes to the field that kind uses:
// checked for a checkbox, value for a colour, text for the others, so it must be read back with
// the matching getter. A refused value leaves the cell unchanged and fires nothing.
bool CVelmarGrid::SimulateEdit(long row, long column, const std::string& value) {
  Cell* cell = CellAt(row, column);
  if (!cell || !IsCellEditable(row, column)) return false;
  switch (GetCellKind(row, column)) {
    case kCheckboxCell: {
      bool checked = false;
      if (!ParseCheck(value, checked)) return false;
      cell->checked = checked;
      break;
    }
    case kMenuCell: {
      const std::vector<std::string> choices = GetMenuChoices(row, column);
      // The value must match a choice exactly, including case and spaces.
      if (std::find(choices.begin(), choices.end(), value) == choices.end()) return false;
      cell->text = value;
      break;
    }
    case kColorCell: {
      long color = 0;
      if (!ParseColor(value, color)) return false;
      cell->value = color;
      break;
    }
    case kButtonCell:
      // Buttons hold nothing to edit; SimulateButtonClick handles them.
      return false;
    default:
      if (!IsValidColumnEntry(column, value)) return false;
      cell->text = value;
      break;
  }
  // Fired after the cell is stored, so a handler that reads it sees the new value. It is fired
  // even when the value equals the old one.
  Fire(kValueChanged, {row, column});
  return true;
}

bool CVelmarGrid::SimulateButtonClick(long row, long column) {
  // The cell must exist before its kind is asked, because GetCellKind answers kTextCell for a
  // missing one.
  if (!IsCell(row, column) || GetCellKind(row, column) != kButtonCell ||
      !IsCellEditable(row, column))
    return false;
  Fire(kButtonClick, {1, row, column, 0, 0});
  return true;
}

// Unlike an edit or a button click, this works on disabled and read-only cells too; x and y are
// passed on as given.
bool CVelmarGrid::SimulateRightClick(long row, long column, long x, long y) {
  if (!IsCell(row, column)) return false;
  Fire(kRightClick, {1, row, column, x, y});
  return true;
}

// Replaces the whole selection; indexes outside the grid are skipped, and no event is fired.
void CVelmarGrid::SelectRows(const std::vector<long>& rows) {
  for (Row& row : m_rows) row.selected = false;
  for (long r : rows)
    if (r >= 0 && r < GetNumRows()) m_rows[static_cast<std::size_t>(r)].selected = true;
}

void CVelmarGrid::SetTextJustification(long column, long justification) {
  if (column >= 0 && column < GetNumberOfColumns())
    m_columns[static_cast<std::size_t>(column)].justification = justification;
}

long CVelmarGrid::GetTextJustification(long column) const {
  if (column < 0 || column >= GetNumberOfColumns()) return 0;
  return m_columns[static_cast<std::size_t>(column)].justification;
}

// With several rows selected this is the topmost one; with none it is -1.
long CVelmarGrid::GetSelectedRow() const {
  long row = -1;
  return GetSelectedRows(1, &row) == 1 ? row : -1;
}

void CVelmarGrid::ScrollToRow(long row) {
  // The inner max keeps the upper limit at 0 for an empty grid, since clamp needs its limits in
  // order. With 5 rows, a request for row 9 gives 4.
  m_topRow = std::clamp(row, 0L, std::max(0L, GetNumRows() - 1));
}
