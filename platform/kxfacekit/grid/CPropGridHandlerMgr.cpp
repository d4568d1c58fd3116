/*
 * Keeps the value cell and unit cell of a grid row in step. AddHandler stores both positions with
 * a copy of the quantity, and HandlePropertyControlEdits finds the handler of the edited cell. A
 * unit edit rewrites the value cell, while a value edit only updates the kept quantity. The grid
 * is not owned.
 */
#include "kxfacekit/grid/CPropGridHandlerMgr.h"

#include "kxcore/units/UnitDefinition.h"
#include "kxface/grid/CVelmarGrid.h"
#include "kxface/prop/ValueProp.h"

namespace {
AString CellText(const CVelmarGrid& grid, long row, long column) {
  return AString::FromUtf8(grid.GetCellText(row, column).GetString());
}
}  // namespace

CPropGridHandlerMgr::CPropGridHandlerMgr(CVelmarGrid* grid, IProject* project, IDesign* design)
    : m_pGrid(grid), m_pProject(project), m_pDesign(design) {}

// False for a property that is not a ValueProp, for a unit without a definition and for one that
// belongs to no family.
bool CPropGridHandlerMgr::WantsHandler(const Property& prop) {
  const auto* value = dynamic_cast<const ValueProp*>(&prop);
  return value && Units::GetUnitDef(value->GetValue().GetUnits()) &&
         Units::ConvertToUnitType(value->GetValue().GetUnits()) != Units::kNoneType;
}

void CPropGridHandlerMgr::AddHandler(long unitRow, long unitColumn, long valueRow, long valueColumn,
                                     Units::UnitType unitKind, const Value& value, long) {
  m_handlers.push_back(Handler{.unitRow = unitRow,
                               .unitColumn = unitColumn,
                               .valueRow = valueRow,
                               .valueColumn = valueColumn,
                               .unitKind = unitKind,
                               .value = value});
}

bool CPropGridHandlerMgr::HandlePropertyControlEdits(long row, long column, void*) {
  if (!m_pGrid) return false;
  // The first match wins, so if two handlers name the same cell, the one added later is not
  // reached through it.
  for (Handler& handler : m_handlers) {
    if (row == handler.unitRow && column == handler.unitColumn) {
      const Units::FullUnitType unit =
          Units::GetFullUnitType(CellText(*m_pGrid, row, column), handler.unitKind);
      // The unit has to be set before the text is made, because the text is the number in the
      // value's current unit. It comes from the kept quantity, not from the value cell: 1500 in mm
      // is shown as 1.5 after a change to m.
      handler.value.SetExplicitUnits(unit);
      m_pGrid->SetCellText(handler.valueRow, handler.valueColumn,
                           handler.value.GetValueTextWithoutUnits().ToUtf8().c_str());
      return true;
    }
    if (row == handler.valueRow && column == handler.valueColumn) {
      // The typed text goes into the kept quantity, so a later unit change starts from this
      // number.
      handler.value.SetValueText(CellText(*m_pGrid, row, column));
      return true;
    }
  }
  return false;
}
