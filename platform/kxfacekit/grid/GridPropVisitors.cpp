/*
 * Carries values between a grid row and a Property, with one visitor for each direction. Both
 * choose the cell kind by the property's dynamic type and test the types in the same order, so a
 * value is read back from the kind of cell it was written to. Any change to one Visit therefore
 * needs its counterpart in the other. UnitFamilyOf serves both and decides whether a row has a
 * unit.
 */
#include "kxfacekit/grid/GridPropVisitors.h"

#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Value.h"
#include "kxface/prop/CheckboxProp.h"
#include "kxface/prop/ColorProp.h"
#include "kxface/prop/MenuProp.h"
#include "kxface/prop/ValueProp.h"
#include "kxfacekit/grid/GridAppearance.h"
#include "kxfacekit/grid/IGridWithColumnIDs.h"

namespace {

// A COLORREF holds one byte each for blue, green and red; three equal bytes of E0 make a light
// grey.
constexpr COLORREF kReadOnlyRowColor = 0x00E0E0E0;

// The unit family a value row offers, kNoneType for a value without unit.
Units::UnitType UnitFamilyOf(const ValueProp& prop) {
  // The definition is checked first, so a unit without one counts as having no family and is not
  // converted.
  const Units::FullUnitType unit = prop.GetValue().GetUnits();
  return Units::GetUnitDef(unit) ? Units::ConvertToUnitType(unit) : Units::kNoneType;
}

AString JoinChoices(const std::vector<AString>& choices) {
  AString joined;
  // The comma goes before each choice but the first: "A" and "B" give "A,B". The order is that of
  // GetChoices, which reading back by position relies on.
  for (std::size_t i = 0; i < choices.size(); ++i) joined += (i ? L"," : L"") + choices[i];
  return joined;
}

class PopulateGridPropVisitor : public IGridPropVisitor {
 public:
  PopulateGridPropVisitor(IGridWithColumnIDs& grid, GridAppearance* appearance, long row)
      : m_grid(grid), m_pAppearance(appearance), m_row(row) {}

  void Visit(Property& prop) override {
    const long value = kGridPropValueColumnID;
    const long unit = kGridPropUnitColumnID;
    // Emptied before the kind is known, so that a unit left from an earlier property does not
    // stay; only the branch for values with a unit fills it again.
    m_grid.SetTextCell(m_row, unit, AString());
    if (const auto* menu = dynamic_cast<const MenuProp*>(&prop)) {
      m_grid.SetMenuCell(m_row, value, JoinChoices(menu->GetChoices()), menu->GetSelectedIndex());
    } else if (const auto* check = dynamic_cast<const CheckboxProp*>(&prop)) {
      m_grid.SetCheckboxCell(m_row, value, check->IsChecked() ? 1 : 0);
    } else if (const auto* color = dynamic_cast<const ColorProp*>(&prop)) {
      m_grid.SetValueCell(m_row, value, static_cast<long>(color->GetColor()));
    } else if (const auto* number = dynamic_cast<const ValueProp*>(&prop);
               number && UnitFamilyOf(*number) != Units::kNoneType) {
      m_grid.SetTextCell(m_row, value, number->GetValue().GetValueTextWithoutUnits());
      m_grid.SetUnitCell(m_row, unit, number->GetValue().GetUnits());
    } else {
      // A ValueProp without a unit family lands here too, because the condition above includes the
      // family.
      m_grid.SetTextCell(m_row, value, prop.GetValueText());
    }
    // A null appearance means no shading.
    if (m_pAppearance && m_pAppearance->ShadeReadOnlyRows() && prop.IsReadOnly())
      m_grid.SetRowBkColor(m_row, kReadOnlyRowColor);
  }

 private:
  // Neither the grid nor the appearance is owned; both must outlive the visitor.
  IGridWithColumnIDs& m_grid;
  GridAppearance* m_pAppearance;
  long m_row;
};

class ReadGridPropVisitor : public IGridPropVisitor {
 public:
  ReadGridPropVisitor(IGridWithColumnIDs& grid, long row) : m_grid(grid), m_row(row) {}

  void Visit(Property& prop) override {
    const long value = kGridPropValueColumnID;
    if (auto* menu = dynamic_cast<MenuProp*>(&prop)) {
      // The position is taken, not the text, so the property's choices must be the same as when
      // the row was filled.
      menu->SetSelectedIndex(static_cast<int>(m_grid.GetMenuCell(m_row, value)));
    } else if (auto* check = dynamic_cast<CheckboxProp*>(&prop)) {
      check->SetChecked(m_grid.GetCheckboxCell(m_row, value) != 0);
    } else if (auto* color = dynamic_cast<ColorProp*>(&prop)) {
      // Undoes the cast to long made when the row was filled.
      color->SetColor(static_cast<COLORREF>(m_grid.GetValueCell(m_row, value)));
    } else if (auto* number = dynamic_cast<ValueProp*>(&prop)) {
      ReadValue(*number);
    } else {
      prop.SetValueText(m_grid.GetCellText(m_row, value));
    }
  }

 private:
  // The number typed, in the unit the row's unit cell shows (any unit when the property's own
  // has no family: a value shown in the plot's unit reads back in it).
  void ReadValue(ValueProp& prop) const {
    const AString text = m_grid.GetCellText(m_row, kGridPropValueColumnID);
    // The property's own family tells the grid which units to look the cell up in.
    const Units::FullUnitType unit =
        m_grid.GetUnitCell(m_row, kGridPropUnitColumnID, UnitFamilyOf(prop));
    // With no unit shown there is nothing to read the number in, so the text goes to the property
    // as typed.
    if (unit == Units::knone) {
      prop.SetTypedText(text);
      return;
    }
    // A temporary value in the shown unit reads the text, so a bare 5 beside mm means 5 mm. Its
    // text with the unit is then handed on, so the property does not take the number in its own
    // unit. Text that does not parse is kept as typed.
    Value typed(0.0, unit);
    if (typed.SetValueText(text))
      prop.SetValueText(typed.GetValueText());
    else
      prop.SetTypedText(text);
  }

  IGridWithColumnIDs& m_grid;
  long m_row;
};

}  // namespace

// The caller owns the visitor, which serves this one row; the last argument is ignored.
std::unique_ptr<IGridPropVisitor> NewPopulateGridPropVisitor(IGridWithColumnIDs& grid,
                                                             GridAppearance* appearance, long row,
                                                             long) {
  return std::make_unique<PopulateGridPropVisitor>(grid, appearance, row);
}

// Reading does not depend on the look of the rows, so the appearance is ignored along with the
// last argument.
std::unique_ptr<IGridPropVisitor> NewReadGridPropVisitor(IGridWithColumnIDs& grid, GridAppearance*,
                                                         long row, long) {
  return std::make_unique<ReadGridPropVisitor>(grid, row);
}
