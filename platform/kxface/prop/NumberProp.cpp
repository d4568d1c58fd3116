/*
 * Holds a number with the unit it is shown in, and leaves unit handling to a temporary Value.
 * Typed text passes the unit and range checks before the held number changes, so a refusal leaves
 * it alone.
 */
#include "kxface/prop/NumberProp.h"

#include <cmath>
#include <limits>

#include "kxcore/units/Value.h"
#include "kxface/prop/PropKind.h"

NumberProp::NumberProp(const AString& name, double value, bool integerValued,
                       Units::FullUnitType unit, PropFlags flags)
    : Property(kNumberPropKind, name, AString(), flags),
      m_value(value),
      m_integerValued(integerValued),
      m_unit(unit) {}

std::unique_ptr<Property> NumberProp::Clone() const { return std::make_unique<NumberProp>(*this); }

AString NumberProp::GetValueText() const {
  // The fraction is cut off, not rounded: 2.7 shows as "2".
  if (m_integerValued && m_unit == Units::knone && std::fabs(m_value) < 1e15)
    return AString::Format(L"%.0f", std::trunc(m_value));
  return Value(m_value, m_unit).GetValueText();
}

bool NumberProp::SetValueText(const AString& text) {
  // The shown text can carry fewer digits than the number. An integer-valued row without unit that
  // holds 2.7 shows "2", and applying "2" must keep 2.7.
  if (text == GetValueText()) return true;
  Value value(m_value, m_unit);
  if (!value.SetValueText(text)) return false;
  // A unit typed after the number must be one of the row's family; a row without unit takes
  // plain numbers only.
  if (value.GetUnits() != m_unit &&
      (m_unit == Units::knone ||
       Units::ConvertToUnitType(value.GetUnits()) != Units::ConvertToUnitType(m_unit)))
    return false;
  const double si = value.GetValue();
  if (!IsKeptAsTyped(si)) return false;
  m_value = si;
  return true;
}

bool NumberProp::IsKeptAsTyped(double si) {
  return std::isfinite(si) && (si == 0.0 || std::fabs(si) >= std::numeric_limits<double>::min());
}
