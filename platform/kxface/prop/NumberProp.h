#pragma once
// A number row. With unit code 90 (none) it holds the plain number. With another unit it holds
// the SI number and shows it in that unit, and typed text reads as Value::SetValueText reads
// it (a unit of the row's family may follow the number; a row without unit takes plain numbers).
// The shown text typed back keeps the number held, so a listed value applied again never moves an
// item. Integer-valued rows show whole numbers and still take what is typed; the server refuses a
// fraction with a message.
#include "kxcore/units/Units.h"
#include "kxface/prop/Property.h"

class NumberProp : public Property {
 public:
  NumberProp(const AString& name, double value, bool integerValued, Units::FullUnitType unit,
             PropFlags flags);
  std::unique_ptr<Property> Clone() const override;

  // The number held: SI for a row with a unit, else as given.
  double GetNumber() const { return m_value; }
  void SetNumber(double value) { m_value = value; }
  bool IsIntegerValued() const { return m_integerValued; }
  Units::FullUnitType GetUnits() const { return m_unit; }
  AString GetValueText() const override;
  // Only finite numbers are taken, and none below the smallest normal double but 0.
  bool SetValueText(const AString& text) override;
  // Whether a typed number is one a row keeps as typed: finite, and 0 or at least the smallest
  // normal double (1e-320 would be kept as another number, with fewer digits).
  static bool IsKeptAsTyped(double si);

 private:
  double m_value;
  bool m_integerValued;
  Units::FullUnitType m_unit;
};
