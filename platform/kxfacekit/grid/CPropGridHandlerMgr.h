#pragma once
// The edit handlers of a property grid's value-with-unit rows: each handler pairs a row's unit
// cell with its value cell and keeps the quantity. Choosing another unit shows the same quantity
// in it; typing a number takes it in the unit shown.
#include <vector>

#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"

class CVelmarGrid;
class IDesign;
class IProject;
class Property;

class CPropGridHandlerMgr {
 public:
  CPropGridHandlerMgr(CVelmarGrid* grid, IProject* project, IDesign* design);

  // Whether a row of the property needs a handler: a value with a unit.
  static bool WantsHandler(const Property& prop);

  void AddHandler(long unitRow, long unitColumn, long valueRow, long valueColumn,
                  Units::UnitType unitKind, const Value& value, long flags);
  void RemoveAllHandlers() { m_handlers.clear(); }
  std::size_t GetHandlerCount() const { return m_handlers.size(); }
  // Lets the handler of the edited cell act; `extra` is reserved (null). True when one did.
  bool HandlePropertyControlEdits(long row, long column, void* extra);

 private:
  struct Handler {
    long unitRow = 0;
    long unitColumn = 0;
    long valueRow = 0;
    long valueColumn = 0;
    Units::UnitType unitKind = Units::kNoneType;
    Value value;
  };

  CVelmarGrid* m_pGrid;
  IProject* m_pProject;
  IDesign* m_pDesign;
  std::vector<Handler> m_handlers;
};
