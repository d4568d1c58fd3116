#include "kxcore/units/ReadoutText.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

#include "kxcore/string/NumberText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Value.h"

namespace {

AString Fixed(double number, int decimals) {
  return AString(NumberText::FormatDouble(number, L'f', L"", 0, decimals));
}

AString Scientific(double number, int decimals) {
  return AString(NumberText::FormatDouble(number, L'E', L"", 0, decimals));
}

// The fixed text keeps fewer significant digits than it should, and is not the whole value
// (0.0500 is all of 0.05, and of 0.049999999999999996 that a conversion gives for it; 0.0001 is
// not all of 9.99996e-5).
bool FixedLosesDigits(const AString& fixed, double number, int digits) {
  double fixedRead = 0.0;
  if (NumberText::Parse(fixed.str(), fixedRead) == 0) return false;
  const bool whole =
      std::fabs(fixedRead - number) <=
      Units::kSameValueUlps * std::numeric_limits<double>::epsilon() * std::fabs(number);
  return !whole && ReadoutText::SignificantDigits(fixed) < digits;
}

bool HasExponent(const AString& text) {
  return text.str().find_first_of(L"eE") != std::wstring::npos;
}

AString UnitText(Units::FullUnitType unit) {
  const UnitDefinition* d = Units::GetUnitDef(unit);
  return d ? d->GetUnitString() : AString();
}

}  // namespace

std::size_t ReadoutText::LongestFixed(int precision) {
  return static_cast<std::size_t>(std::max(12, precision + 8));
}

int ReadoutText::SignificantDigits(const AString& text) {
  int digits = 0;
  bool started = false;
  for (const wchar_t c : text.str()) {
    if (c == L'e' || c == L'E') break;
    if (c < L'0' || c > L'9') continue;
    started = started || c != L'0';
    if (started) ++digits;
  }
  return digits;
}

AString ReadoutText::Number(double number, const Style& style) {
  return NumberWithin(number, style, kMostExtraDecimals);
}

AString ReadoutText::NumberWithin(double number, const Style& style, int mostExtraDecimals) {
  if (std::isnan(number)) return AString(kNoValue);
  if (std::isinf(number)) return AString(number < 0 ? L"-inf" : L"inf");
  // A zero reads without a sign, whichever side it was reached from (0 / -1 V is no "-0.0000").
  if (number == 0.0) number = 0.0;
  const int decimals = std::clamp(style.precision, 0, kMostDigits - 1);
  const AString scientific = Scientific(number, decimals);
  if (style.scientific) return scientific;
  // A precision beyond what a double holds asks the fixed form for digits it does not have;
  // the length rule below then decides on the digits it does.
  const AString fixed = Fixed(number, std::clamp(style.precision, 0, kMostDigits + 3));
  const std::size_t length = fixed.size() - (std::signbit(number) ? 1 : 0);
  if (length > LongestFixed(style.precision)) return scientific;
  const int digits = std::max(decimals, 1);
  if (!FixedLosesDigits(fixed, number, digits)) return fixed;
  // A value below 1 keeps the precision's significant digits in the fixed form with a few more
  // decimals (-0.04321dB, not -4.3214E-02dB), as long as no more than three zeros follow the
  // point.
  for (int more = 1; more <= mostExtraDecimals && decimals + more < kMostDigits; ++more) {
    const AString longer = Fixed(number, decimals + more);
    if (SignificantDigits(longer) >= digits) return longer;
  }
  return scientific;
}

AString ReadoutText::Text(double si, Units::FullUnitType unit, const Style& style, bool writeUnit) {
  if (std::isnan(si)) return AString(kNoValue);
  const UnitDefinition* d = Units::GetUnitDef(unit);
  const auto inUnit = [&](Units::FullUnitType shown) {
    const UnitDefinition* s = Units::GetUnitDef(shown);
    AString text = Number(s ? s->ConvertFromSI(si) : si, style);
    if (writeUnit) text += UnitText(shown);
    return text;
  };
  if (writeUnit && !style.scientific && d && d->UsesStandardMetricQualifier() &&
      std::isfinite(si)) {
    const Units::FullUnitType prefixed = Units::GetScaleUnits(unit, si, si);
    const UnitDefinition* p = Units::GetUnitDef(prefixed);
    // A prefix brings the number to 1 .. 1000: one below 1 is beyond the smallest prefix, and
    // takes the scientific form whether or not its few digits happen to be a short decimal
    // (1e-12 V reads as 5.0001e-13 V does, not "0.0010nV"). A value a few units in the last
    // place below a prefix's 1 is that 1, as a short decimal off in its last bits is the
    // decimal: 1 nV reached through mV reads 1.0000nV as its neighbours do.
    const double scaled = p ? p->ConvertFromSI(si) : si;
    const bool inPrefixRange = scaled == 0.0 || Units::Reaches(std::fabs(scaled), 1.0);
    const AString number = NumberWithin(scaled, style, 0);
    if (inPrefixRange && !HasExponent(number)) return number + UnitText(prefixed);
    // Beyond the family's smallest or largest prefix the number takes the scientific form in
    // the family's unit without a prefix, as the axis writes it (1.0000E-17V, not 1.0000E-08nV
    // nor 1.0000E-20kV).
    const Units::FullUnitType plain = Units::GetFullUnitType(d->GetUnitType(), 0);
    if (plain != Units::knone) return inUnit(plain);
  }
  return inUnit(unit);
}

bool ReadoutText::HoldsNoValue(const Value& value) {
  if (value.GetParameterType() != 2) return std::isnan(value.GetValue());
  const std::complex<double> z = value.GetComplexValue();
  return std::isnan(z.real()) || std::isnan(z.imag());
}

AString ReadoutText::Text(const Value& value, const Style& style, bool writeUnit) {
  if (value.GetParameterType() != 2)
    return Text(value.GetValue(), value.GetUnits(), style, writeUnit);
  const std::complex<double> si = value.GetComplexValue();
  const UnitDefinition* d = Units::GetUnitDef(value.GetUnits());
  // The imaginary part converts by the unit's factor only: an offset belongs to the real part.
  const double re = d ? d->ConvertFromSI(si.real()) : si.real();
  const double im = d ? si.imag() / d->GetFactor() : si.imag();
  if (std::isnan(re) || std::isnan(im)) return AString(kNoValue);
  const bool negative = im < 0.0;
  AString reText = Number(re, style), imText = Number(std::fabs(im), style);
  // The two parts of one value read in one form: where either needs the scientific form, both
  // take it (1.0000E+07+1.0000E+07j, not 9999999.0004+1.0000E+07j), so that neither part shows
  // digits the other's form says the value does not have.
  if (HasExponent(reText) != HasExponent(imText)) {
    const Style scientific{.precision = style.precision, .scientific = true};
    reText = Number(re, scientific);
    imText = Number(std::fabs(im), scientific);
  }
  AString text = reText + (negative ? L"-" : L"+") + imText + L"j";
  const AString unit = writeUnit ? UnitText(value.GetUnits()) : AString();
  return unit.empty() ? text : L"(" + text + L")" + unit;
}
