#pragma once
// The UI library's wrapper of the grid control, over a headless grid model. The control takes
// its columns (kind, title, the text new cells start with) from the dialog template when it is
// bound to its dialog control (DDX_Control). A column's kind is its cells' kind, or, in a mixed
// column, each cell has its own: 0 text, 1 check box, 2 menu, 3 colour, 7 button.
//
// The user's side is simulated: SimulateEdit, SimulateButtonClick and SimulateRightClick act as
// a user does in the control (read-only cells refuse edits, a menu cell takes one of its
// choices) and fire the control's events at its parent's event sink: 1 value changed (row,
// column), 9 right click (flag, row, column, x, y), 11 button click (flag, row, column, 0, 0).
// Rows and columns count from 0.
#include <string>
#include <vector>

#include "mfc/core/CString.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinTypes.h"

class CVelmarGrid : public CWnd {
 public:
  enum CellKind : int {
    kTextCell = 0,
    kCheckboxCell = 1,
    kMenuCell = 2,
    kColorCell = 3,
    kButtonCell = 7,
    kMixedColumn = -1,
  };
  enum Event : long { kValueChanged = 1, kRightClick = 9, kButtonClick = 11 };

  CVelmarGrid();
  ~CVelmarGrid() override;

  // --- The control's operations
  void SetNumRows(long rows);
  long GetNumRows() const;
  long GetNumberOfColumns() const;
  void SetShowRowNumber(bool show) { m_showRowNumber = show; }
  bool GetShowRowNumber() const { return m_showRowNumber; }
  // The blank strip left of the first column, where the current row is marked.
  void SetShowLeftMargin(bool show) { m_showLeftMargin = show; }
  bool GetShowLeftMargin() const { return m_showLeftMargin; }
  // The column's cells take only real numbers from low to high (the ends included); the value
  // is shown with up to precision significant digits. The three switches: an empty cell is
  // refused too, a refused entry is reported to the user, and the cell keeps its old text.
  void SetFloatValidation(long column, double low, double high, long precision, bool refuseEmpty,
                          bool reportRefusal, bool keepOldText);
  // Whether the column's cells take the text as the user's entry (every text when the column
  // has no validation).
  bool IsValidColumnEntry(long column, const std::string& text) const;
  // A read-only column shows its cells as they are but takes no edit (unlike a disabled column,
  // it is not greyed).
  void SetColumnReadOnly(long column, bool readOnly);
  bool IsColumnReadOnly(long column) const;
  void EnableColumn(long column, bool enable);
  void EnableRow(long row, bool enable);
  void SetColumnBkColor(long column, COLORREF color);
  void SetRowBkColor(long row, COLORREF color);
  void SetCellText(long row, long column, const CString& text);
  CString GetCellText(long row, long column) const;
  // A colour cell's COLORREF (other cells hold 0).
  void SetCellValue(long row, long column, long value);
  long GetCellValue(long row, long column) const;
  void SetCheckboxCell(long row, long column, bool checked);
  // 1 when checked, else 0.
  long GetCheckboxCell(long row, long column) const;
  void SetCellTypeInMixedColumn(long row, long column, long kind);
  // The menu choices of every cell of a column, or of one cell: the texts joined by ",".
  void AddMenuStrings(long column, const CString& list, long, long);
  void AddMenuStringsToCell(long row, long column, const CString& list, long, long);
  // Up to maxCount selected rows, in ascending order, into rows; answers their number.
  long GetSelectedRows(long maxCount, long* rows) const;
  // The width the column needs for its title and every cell text (the grid's fixed metric:
  // 7 pixels per character and 12 of margin).
  long GetIdealColumnWidth(long column, long) const;
  void SetColumnWidth(long column, long width);
  // No cell takes an edit from the user any more.
  void MakeReadOnly() { m_readOnly = true; }
  bool IsReadOnly() const { return m_readOnly; }
  void ResetColumnTitle(long column, const CString& title);
  // Removes the row; the rows below move up.
  void DeleteRow(long row);

  // --- What the control shows (for listings and tests)
  CString GetColumnTitle(long column) const;
  long GetColumnWidth(long column) const;
  // The cell's kind: the column's, or the cell's own in a mixed column.
  long GetCellKind(long row, long column) const;
  // Whether the user can edit the cell: the grid is not read-only, its column is not read-only
  // and neither the cell's row nor its column is disabled.
  bool IsCellEditable(long row, long column) const;
  bool IsRowEnabled(long row) const;
  bool IsColumnEnabled(long column) const;
  // The background: the row's colour, else the column's, else white.
  COLORREF GetCellBkColor(long row, long column) const;
  std::vector<std::string> GetMenuChoices(long row, long column) const;

  // --- The user
  // Types a text, toggles a check box ("1"/"0", "true"/"false"), picks a menu choice (its text)
  // or a colour ("0x00BBGGRR"), then fires the value-changed event; false, with nothing
  // changed, for a read-only or button cell or a value the cell does not take.
  bool SimulateEdit(long row, long column, const std::string& value);
  // Presses a button cell; false for another cell.
  bool SimulateButtonClick(long row, long column);
  // Clicks the right button on a cell at (x, y) of the control's client area.
  bool SimulateRightClick(long row, long column, long x, long y);
  // Replaces the selected rows.
  void SelectRows(const std::vector<long>& rows);

  // --- Text alignment, the selected row and scrolling
  // The alignment of a column's texts: 0 left, 1 right, 2 centred (initially left).
  void SetTextJustification(long column, long justification);
  long GetTextJustification(long column) const;
  // The first selected row; -1 without one.
  long GetSelectedRow() const;
  // Scrolls the row into view as the first row shown (a row past the end, the last row).
  void ScrollToRow(long row);
  long GetTopRow() const { return m_topRow; }

 private:
  struct Cell {
    std::string text;
    long value = 0;
    bool checked = false;
    long kind = kTextCell;  // its own kind in a mixed column
    std::vector<std::string> choices;
  };
  struct FloatValidation {
    bool active = false;
    double low = 0.0;
    double high = 0.0;
    bool refuseEmpty = false;
  };
  struct Column {
    ResGridColumn spec;
    bool enabled = true;
    bool readOnly = false;
    FloatValidation validation;
    COLORREF background = 0xFFFFFFFF;  // none
    long width = 0;
    long justification = 0;
    std::vector<std::string> choices;
  };
  struct Row {
    std::vector<Cell> cells;
    bool enabled = true;
    COLORREF background = 0xFFFFFFFF;
    bool selected = false;
  };

  // The column set, taken from the template on first use.
  void EnsureColumns() const;
  bool IsCell(long row, long column) const;
  Cell* CellAt(long row, long column);
  const Cell* CellAt(long row, long column) const;
  void Fire(long dispid, const std::vector<long>& args);

  mutable std::vector<Column> m_columns;
  mutable bool m_columnsTaken = false;
  std::vector<Row> m_rows;
  bool m_showRowNumber = false;
  bool m_showLeftMargin = false;
  bool m_readOnly = false;
  long m_topRow = 0;
};
