#pragma once
// The property-grid visitors: one fills a grid row's value and unit cells (the column ids
// kGridPropValueColumnID and kGridPropUnitColumnID) from a property, the other reads the row
// back into a property. By property kind:
// - menu: a menu cell with the choices, the current one selected; read back by position;
// - check box: a check-box cell; colour: a value cell holding the COLORREF;
// - value with a unit: the number in its unit in a text cell and the unit as a menu of its
//   family's units; read back as the typed number in the chosen unit. A text that is no
//   number is kept as typed (ValueProp::SetTypedText), for the caller to refuse;
// - any other kind: its value text in a text cell.
// The unit cell of a row without unit is an empty text cell.
#include <memory>

class GridAppearance;
class IGridWithColumnIDs;
class Property;

class IGridPropVisitor {
 public:
  virtual ~IGridPropVisitor() = default;
  virtual void Visit(Property& prop) = 0;
};

// `flags` is reserved (0 or 1 as the callers pass it).
std::unique_ptr<IGridPropVisitor> NewPopulateGridPropVisitor(IGridWithColumnIDs& grid,
                                                             GridAppearance* appearance, long row,
                                                             long flags);
std::unique_ptr<IGridPropVisitor> NewReadGridPropVisitor(IGridWithColumnIDs& grid,
                                                         GridAppearance* appearance, long row,
                                                         long flags);
