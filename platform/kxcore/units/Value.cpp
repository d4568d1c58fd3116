#include "kxcore/units/Value.h"

#include <cmath>

#include "kxcore/string/NumberText.h"
#include "kxcore/units/UnitDefinition.h"

namespace {

// The imaginary part converts by the unit's factor only: an offset belongs to the real part.
double ImagFromSI(double si, Units::FullUnitType unit) {
  const UnitDefinition* d = Units::GetUnitDef(unit);
  return d ? si / d->GetFactor() : si;
}

// The SI number in the unit, without the unit text. Converted and printed in one step, so that
// the shortest form is the one that reads back to the SI number: 30 ns, not the
// 29.999999999999996 that the conversion gives.
AString PlainNumberText(double si, Units::FullUnitType unit) {
  return Units::FloatToText(si, unit, Units::GetDefaultDoubleFormat(), false);
}

AString ComplexText(std::complex<double> si, Units::FullUnitType unit) {
  AString re = PlainNumberText(si.real(), unit);
  const double im = ImagFromSI(si.imag(), unit);
  // Without an offset the imaginary part converts as a value does, and is printed so.
  const UnitDefinition* d = Units::GetUnitDef(unit);
  AString imText = d && d->HasSimpleFactorConversion()
                       ? PlainNumberText(std::fabs(si.imag()), unit)
                       : PlainNumberText(std::fabs(im), Units::knone);
  imText.Trim();
  bool neg = std::signbit(im) && !std::isnan(im);
  return re + (neg ? L"-" : L"+") + imText + L"j";
}

}  // namespace

const ValueBase& Value::GetValueBase() const {
  if (m_isComplex) return m_complex;
  return m_float;
}

double Value::GetValue() const {
  return m_isComplex ? m_complex.GetValue().real() : m_float.GetValue();
}

std::complex<double> Value::GetComplexValue() const {
  return m_isComplex ? m_complex.GetValue() : std::complex<double>(m_float.GetValue(), 0.0);
}

AString Value::GetValueTextWithoutUnits() const {
  if (m_isComplex) return ComplexText(m_complex.GetValue(), m_units);
  return PlainNumberText(m_float.GetValue(), m_units);
}

AString Value::GetValueText() const {
  AString text = GetValueTextWithoutUnits();
  const UnitDefinition* d = Units::GetUnitDef(m_units);
  AString unit = d ? d->GetUnitString() : AString();
  if (unit.empty()) return text;
  if (m_isComplex) return L"(" + text + L")" + unit;
  return text + unit;
}

namespace {

Units::FullUnitType NumberPrefixUnit(const AString& text, Units::FullUnitType otherwise) {
  for (int q = -15; q <= 12; q += 3) {
    const Units::FullUnitType u = Units::GetFullUnitType(Units::kNumberType, q);
    const UnitDefinition* d = Units::GetUnitDef(u);
    if (d && u != Units::knone && d->GetUnitString() == text) return u;
  }
  return otherwise;
}

// Reads "<number>[blanks][unit]". The unit is looked up first in the family of `current`.
bool ParseValueText(const AString& text, Units::FullUnitType current, double& si,
                    Units::FullUnitType& unit) {
  AString t = text;
  t.Trim();
  double v = 0;
  const std::size_t n = NumberText::Parse(t.str(), v);
  if (n == 0 || !std::isfinite(v)) return false;
  AString rest = t.Mid(n);
  rest.Trim();
  unit = current;
  if (!rest.empty()) {
    const Units::UnitType family = Units::ConvertToUnitType(current);
    unit = Units::GetFullUnitType(rest, family);
    if (unit == Units::knone) unit = Units::GetFullUnitType(rest, Units::kNumberType);
    // Unit lookups prefer physical units ("m" is the metre); a number already counted in
    // prefixes keeps reading them as prefixes ("2m" is 0.002).
    if (family == Units::kNumberType) unit = NumberPrefixUnit(rest, unit);
    // GetFullUnitType answers knone for unknown texts; only an empty text may mean none.
    if (unit == Units::knone) return false;
  }
  si = Units::ConvertToSI(v, unit);
  return std::isfinite(si);
}

}  // namespace

bool Value::SetValueText(const AString& text) {
  double si = 0;
  Units::FullUnitType unit = m_units;
  if (!ParseValueText(text, m_units, si, unit)) return false;
  m_float.SetValue(si);
  m_complex.SetValue({});
  m_isComplex = false;
  m_units = unit;
  return true;
}

bool Value::IsValidText(const AString& text) const {
  double si = 0;
  Units::FullUnitType unit = m_units;
  return ParseValueText(text, m_units, si, unit);
}

bool operator==(const Value& a, const Value& b) {
  if (a.m_isComplex != b.m_isComplex || a.m_units != b.m_units) return false;
  return a.m_isComplex ? a.m_complex.GetValue() == b.m_complex.GetValue()
                       : a.m_float.GetValue() == b.m_float.GetValue();
}
