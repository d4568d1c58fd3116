#pragma once
// A grid whose columns are addressed by fixed ids rather than by position, as the property-grid
// visitors address them: a column is added with its id (and maybe a group), and every operation
// names the id. An operation on an id the grid does not have does nothing and answers false
// (or the stated neutral answer).
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "win32/WinTypes.h"

// The ids the property-grid visitors fill and read: the value and the unit of a property.
enum GridPropColumnID : long { kGridPropValueColumnID = 1, kGridPropUnitColumnID = 2 };

// A column to add: its id, its group (-1 for none), title, width (grid units) and whether it
// starts enabled.
struct GridColumnDescription {
  long id = 0;
  long group = -1;
  AString title;
  short width = 0;
  bool enabled = true;
};

class IGridWithColumnIDs {
 public:
  // The column types GetColumnType answers besides the cell kinds.
  static constexpr long kMixedColumnType = 8;
  static constexpr long kNoColumnType = 9;

  virtual long GetColumnID(long index) const = 0;
  // -1 when the grid has no column of that id.
  virtual long GetColumnIndex(long id) const = 0;
  virtual bool AddColumnToGroup(long id, long group) = 0;
  virtual bool AddTextColumn(GridColumnDescription column) = 0;
  virtual bool AddMixedColumn(GridColumnDescription column) = 0;
  virtual bool AddCheckboxColumn(GridColumnDescription column) = 0;
  // Group -1 is every column.
  virtual bool ShowColumns(long group, bool show) = 0;
  virtual bool EnableCells(long row, long group, bool enable) = 0;
  virtual bool StretchColumn(long id, short minimumWidth) = 0;
  virtual bool HasColumnID(long id) const = 0;
  virtual bool EnableColumn(long id, bool enable) = 0;
  virtual bool FitColumnWidth(long id, short minimumWidth) = 0;
  virtual bool EnableCell(long row, long id, bool enable) = 0;
  virtual bool SetUnitCell(long row, long id, Units::FullUnitType unit) = 0;
  // knone for an empty cell or an unknown id.
  virtual Units::FullUnitType GetUnitCell(long row, long id, Units::UnitType type) const = 0;
  virtual bool SetEditCellText(long row, long id, const AString& text) = 0;
  virtual bool SetCheckboxCell(long row, long id, long value) = 0;
  virtual long GetCheckboxCell(long row, long id) const = 0;
  virtual bool SetValueCell(long row, long id, long value) = 0;
  virtual long GetValueCell(long row, long id) const = 0;
  // The choices joined by ",".
  virtual bool SetMenuCell(long row, long id, const AString& choices, long selection) = 0;
  // -1 for an unknown id.
  virtual long GetMenuCell(long row, long id) const = 0;
  virtual bool SetComboCell(long row, long id, long comboType, const std::vector<AString>& strings,
                            const AString& text) = 0;
  virtual bool SetTextCell(long row, long id, const AString& text) = 0;
  virtual AString GetCellText(long row, long id) const = 0;
  virtual bool SetCellFgColor(long row, long id, COLORREF color) = 0;
  virtual void SetRowBkColor(long row, COLORREF color) = 0;
  // kNoColumnType for an unknown id.
  virtual long GetColumnType(long id) const = 0;
  virtual bool SetCellType(long row, long id, long type) = 0;

 protected:
  ~IGridWithColumnIDs() = default;
};
