/*
 * Lets dialog code address grid cells by row and a fixed column id, while the control counts
 * columns by position. Cell and column calls first turn the id into an index and then forward to
 * the control; an unknown id leaves the control untouched. Writers report that by returning false,
 * whereas readers assert and return a fallback value. A column has to be added before it can be
 * grouped, shown or filled. In a mixed column the cell's kind is set before its contents, which is
 * why the cell setters share one helper for both steps.
 */
#pragma once
// IGridWithColumnIDs over a grid control: ids map to the control's column indices through a
// ColumnIDManager, which also keeps the groups. Texts pass to the control as UTF-8.
#include <algorithm>
#include <memory>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxfacekit/grid/ColumnIDManager.h"
#include "kxfacekit/grid/IGridWithColumnIDs.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CString.h"

// Grid can be any control class that offers the member functions called here. Most of the methods
// are virtual overrides, so a new Grid type has to offer nearly the whole set, not just the calls
// its dialog happens to use.
template <class Grid>
class GridWithColumnIDs_T : public IGridWithColumnIDs {
 public:
  // The cell kinds set in mixed columns.
  enum CellType : long {
    // These numbers reach SetCellTypeInMixedColumn unchanged, so they are the control's own codes
    // and must not be renumbered here.
    kTextCellType = 0,
    kCheckboxCellType = 1,
    kMenuCellType = 2,
    kValueCellType = 3,
    kComboCellType = 6,
    kEditCellType = 7,
  };
  // Gap kept right of a stretched column.
  static constexpr long kStretchMargin = 12;
  // Room added to a fitted column's ideal width.
  static constexpr long kFitMargin = 10;

  // Only stores the two pointers, so the grid may still be without a window at this point. The id
  // map starts empty and is filled by the Add...Column methods.
  GridWithColumnIDs_T(CWnd* owner, Grid* grid)
      : m_pOwner(owner), m_pGrid(grid), m_pColumnIDs(std::make_unique<ColumnIDManager>()) {}
  virtual ~GridWithColumnIDs_T() = default;
  GridWithColumnIDs_T(const GridWithColumnIDs_T&) = delete;
  GridWithColumnIDs_T& operator=(const GridWithColumnIDs_T&) = delete;

  Grid* GetGrid() const { return m_pGrid; }
  CWnd* GetOwner() const { return m_pOwner; }

  long GetColumnID(long index) const override { return m_pColumnIDs->GetColumnID(index); }
  long GetColumnIndex(long id) const override { return m_pColumnIDs->GetColumnIndex(id); }

  bool AddColumnToGroup(long id, long group) override {
    // A group holds column indices, and an id has no index until its column was added.
    if (!m_pColumnIDs->HasColumnID(id)) {
      KX_ASSERT(!"Putting column in group without first creating column.");
      return false;
    }
    return m_pColumnIDs->AddToGroup(id, group);
  }

  bool AddTextColumn(GridColumnDescription column) override {
    // AddColumn calls the lambda before it returns, so capturing by reference is sound; the lambda
    // supplies just the one control call that differs between the column kinds.
    return AddColumn(
        column, [&](const CString& title) { return m_pGrid->AppendTextColumn(title, CString()); });
  }
  bool AddMixedColumn(GridColumnDescription column) override {
    return AddColumn(column, [&](const CString& title) {
      return m_pGrid->AppendMixedColumn(title, CString(), 0);
    });
  }
  bool AddCheckboxColumn(GridColumnDescription column) override {
    return AddColumn(column,
                     [&](const CString& title) { return m_pGrid->AppendCheckboxColumn(title, 0); });
  }

  bool ShowColumns(long group, bool show) override {
    if (!m_pColumnIDs->HasGroup(group)) {
      KX_ASSERT(!"Trying to show group that doesn't exist.");
      return false;
    }
    // The control asks whether to hide, the caller whether to show, hence the negation.
    for (long index : m_pColumnIDs->GetGroupIndices(group)) m_pGrid->HideColumn(index, !show);
    return true;
  }

  bool EnableCells(long row, long group, bool enable) override {
    if (!m_pColumnIDs->HasGroup(group)) {
      KX_ASSERT(!"Trying to enable group that doesn't exist.");
      return false;
    }
    // Enables the cells of one row only; the group's columns keep their state in the other rows.
    for (long index : m_pColumnIDs->GetGroupIndices(group)) m_pGrid->EnableCell(row, index, enable);
    return true;
  }

  bool StretchColumn(long id, short minimumWidth) override {
    const long index = GetColumnIndex(id);
    if (index < 0) return false;
    CRect window;
    m_pGrid->GetClientRect(&window);
    // Sums the visible columns, the stretched one included if it is visible, so that its present
    // width can be added back below.
    long used = 0;
    for (long c = 0; c < m_pGrid->GetNumberOfColumns(); ++c)
      if (!m_pGrid->IsColumnHidden(c)) used += m_pGrid->GetColumnWidth(c);
    // The column takes the space that the visible ones leave free. With a client width of 500,
    // visible columns of 100, 100 and 80, and the last one stretched: 80 + 500 - 280 - 12 = 288.
    // If the columns already overflow the window the sum shrinks or turns negative, and
    // minimumWidth takes over.
    const long width = m_pGrid->GetColumnWidth(index) + window.Width() - used - kStretchMargin;
    m_pGrid->SetColumnWidth(index, std::max(width, static_cast<long>(minimumWidth)));
    return true;
  }

  bool HasColumnID(long id) const override { return m_pColumnIDs->HasColumnID(id); }

  bool EnableColumn(long id, bool enable) override {
    const long index = GetColumnIndex(id);
    if (index < 0) return false;
    m_pGrid->EnableColumn(index, enable);
    return true;
  }

  bool FitColumnWidth(long id, short minimumWidth) override {
    const long index = GetColumnIndex(id);
    if (index < 0) return false;
    // An ideal width of 75 gives 85; an ideal width of 60 gives 70, which a minimum of 80 raises
    // to 80.
    const long width = m_pGrid->GetIdealColumnWidth(index, 0) + kFitMargin;
    m_pGrid->SetColumnWidth(index, std::max(width, static_cast<long>(minimumWidth)));
    return true;
  }

  bool EnableCell(long row, long id, bool enable) override {
    const long index = GetColumnIndex(id);
    if (index < 0) return false;
    m_pGrid->EnableCell(row, index, enable);
    return true;
  }

  bool SetUnitCell(long row, long id, Units::FullUnitType unit) override {
    const long index = MixedCell(row, id, kMenuCellType);
    if (index < 0) return false;
    // Builds one comma-separated string for the menu: no comma before the first choice, one before
    // each later choice. A choice containing a comma would be split into two entries.
    AString choices;
    for (const AString& choice : Units::GetTypeChoices(Units::ConvertToUnitType(unit), true))
      choices += (choices.IsEmpty() ? L"" : L",") + choice;
    m_pGrid->AddMenuStringsToCell(row, index, Narrow(choices), 1, 0);
    // The index selects an entry of the menu just filled, so GetTypeChoices and GetTypeIndex have
    // to count the units in the same order.
    m_pGrid->SetMenuCell(row, index, Units::GetTypeIndex(unit));
    return true;
  }

  Units::FullUnitType GetUnitCell(long row, long id, Units::UnitType type) const override {
    const long index = GetColumnIndex(id);
    if (index < 0) {
      KX_ASSERT(!"Reading the unit of a column that doesn't exist.");
      return Units::knone;
    }
    // The unit is recovered from the text shown, not from the menu's selection. An empty cell
    // means no unit and skips the lookup; otherwise the type tells the lookup which kind of unit
    // the text is to be read as.
    const AString text = Wide(m_pGrid->GetCellText(row, index));
    return text.IsEmpty() ? Units::knone : Units::GetFullUnitType(text, type);
  }

  bool SetEditCellText(long row, long id, const AString& text) override {
    // Makes the cell an edit cell if the column is mixed; in a plain column only the text changes.
    const long index = MixedCell(row, id, kEditCellType);
    if (index < 0) return false;
    m_pGrid->SetCellText(row, index, Narrow(text));
    return true;
  }

  bool SetCheckboxCell(long row, long id, long value) override {
    return SetMixedCellValue(row, id, kCheckboxCellType, value);
  }
  // A column that doesn't exist reads as 0, the same as a stored 0, so callers that must tell them
  // apart ask HasColumnID first.
  long GetCheckboxCell(long row, long id) const override { return CellValue(row, id, 0); }

  bool SetValueCell(long row, long id, long value) override {
    return SetMixedCellValue(row, id, kValueCellType, value);
  }
  long GetValueCell(long row, long id) const override { return CellValue(row, id, 0); }

  bool SetMenuCell(long row, long id, const AString& choices, long selection) override {
    const long index = MixedCell(row, id, kMenuCellType);
    if (index < 0) return false;
    // The entries go in before the selection, which is an index into them.
    m_pGrid->AddMenuStringsToCell(row, index, Narrow(choices), 1, 0);
    m_pGrid->SetMenuCell(row, index, selection);
    return true;
  }
  // Falls back to -1 because 0 is a valid answer here, the menu's first entry.
  long GetMenuCell(long row, long id) const override { return CellValue(row, id, -1); }

  bool SetComboCell(long row, long id, long comboType, const std::vector<AString>& strings,
                    const AString& text) override {
    const long index = MixedCell(row, id, kComboCellType);
    if (index < 0) return false;
    // The cell must already be a combo cell, which MixedCell saw to, before its combo style, its
    // strings and its text are set, in this order.
    m_pGrid->SetComboboxCellType(row, index, comboType);
    std::vector<CString> narrow;
    for (const AString& entry : strings) narrow.push_back(Narrow(entry));
    m_pGrid->AddComboboxStringsArrayToCell(row, index, narrow, 1, 0);
    m_pGrid->SetCellText(row, index, Narrow(text));
    return true;
  }

  bool SetTextCell(long row, long id, const AString& text) override {
    // Unlike SetEditCellText, this gives a mixed column's cell the plain text kind.
    const long index = MixedCell(row, id, kTextCellType);
    if (index < 0) return false;
    m_pGrid->SetTextCell(row, index, Narrow(text));
    return true;
  }

  AString GetCellText(long row, long id) const override {
    const long index = GetColumnIndex(id);
    if (index < 0) {
      KX_ASSERT(!"Reading the text of a column that doesn't exist.");
      return AString();
    }
    return Wide(m_pGrid->GetCellText(row, index));
  }

  bool SetCellFgColor(long row, long id, COLORREF color) override {
    const long index = GetColumnIndex(id);
    if (index < 0) return false;
    m_pGrid->SetCellFgColor(row, index, color);
    return true;
  }

  void SetRowBkColor(long row, COLORREF color) override { m_pGrid->SetRowBkColor(row, color); }

  long GetColumnType(long id) const override {
    const long index = GetColumnIndex(id);
    // Answers with kNoColumnType so that the caller gets a value no index lookup was needed for.
    if (index < 0) {
      KX_ASSERT(!"Asking the type of a column that doesn't exist.");
      return kNoColumnType;
    }
    return m_pGrid->GetColumnType(index);
  }

  bool SetCellType(long row, long id, long type) override {
    const long index = GetColumnIndex(id);
    if (index < 0) return false;
    // Goes to the control without asking for the column's kind, so it is for mixed columns;
    // MixedCell makes that check for the setters above.
    m_pGrid->SetCellTypeInMixedColumn(row, index, type);
    return true;
  }

 private:
  // The two conversions mirror each other: what Narrow writes as UTF-8, Wide has to read as UTF-8,
  // or text outside ASCII would not survive a trip through a cell.
  static CString Narrow(const AString& text) { return CString(text.ToUtf8().c_str()); }
  static AString Wide(const CString& text) { return AString::FromUtf8(text.GetString()); }

  template <class Append>
  bool AddColumn(const GridColumnDescription& column, Append append) {
    // Ids are unique: a second column under the same id would leave the map with two indices for
    // it.
    if (m_pColumnIDs->HasColumnID(column.id)) {
      KX_ASSERT(!"Adding column with id that already exists.");
      return false;
    }
    // A new column goes to the end, so the count before appending is its index: with 3 columns
    // present the new one gets index 3.
    const long index = m_pGrid->GetNumberOfColumns();
    // Any other index returned counts as failure, and the id is then not registered, so later
    // calls treat it as unknown.
    if (append(Narrow(column.title)) != index) return false;
    m_pGrid->EnableColumn(index, column.enabled);
    m_pGrid->SetColumnWidth(index, column.width);
    m_pColumnIDs->AddColumn(column.id, index, column.group);
    // A grouped column starts hidden and appears once ShowColumns is called for its group; -1
    // means no group, and such a column is visible at once.
    if (column.group != -1) m_pGrid->HideColumn(index, true);
    return true;
  }

  // The index of the id's column with the cell's kind set when the column is mixed; -1 for an
  // unknown id.
  long MixedCell(long row, long id, long type) {
    const long index = GetColumnIndex(id);
    if (index < 0) return -1;
    // In a column of one kind the cells have no kind of their own to set, so the call is left out
    // there and just the index is returned.
    if (m_pGrid->GetColumnType(index) == kMixedColumnType)
      m_pGrid->SetCellTypeInMixedColumn(row, index, type);
    return index;
  }

  // Sets the cell's value, a mixed column's cell first made of the type; false for an unknown id.
  bool SetMixedCellValue(long row, long id, long type, long value) {
    const long index = MixedCell(row, id, type);
    if (index < 0) return false;
    m_pGrid->SetCellValue(row, index, value);
    return true;
  }

  long CellValue(long row, long id, long missing) const {
    const long index = GetColumnIndex(id);
    // The caller chooses the fallback, since the value that can mean "nothing" differs between the
    // cell kinds.
    if (index < 0) {
      KX_ASSERT(!"Reading the value of a column that doesn't exist.");
      return missing;
    }
    return m_pGrid->GetCellValue(row, index);
  }

  // Neither the owner nor the grid is deleted here; the grid has to stay alive as long as this
  // object is used.
  CWnd* m_pOwner;
  Grid* m_pGrid;
  std::unique_ptr<ColumnIDManager> m_pColumnIDs;
};
