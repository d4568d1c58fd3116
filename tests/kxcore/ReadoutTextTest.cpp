#include <gtest/gtest.h>

#include <cmath>

#include "kxcore/string/NumberText.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Value.h"
#include "support/ProcessStateTest.h"

namespace {

using ReadoutTextTest = ProcessStateTest;

std::vector<Units::FullUnitType> AllUnits() {
  std::vector<Units::FullUnitType> out;
  for (int c = 0; c < 1000; ++c)
    if (Units::GetUnitDef(static_cast<Units::FullUnitType>(c)))
      out.push_back(static_cast<Units::FullUnitType>(c));
  return out;
}

// What a reader takes from a read-out: the number, the unit it is written in and the value in
// SI; false when the text is not a number followed by a unit of the family.
struct Read {
  AString number;
  double shown = 0.0;
  double si = 0.0;
  Units::FullUnitType unit = Units::knone;
};

bool ReadBack(const AString& text, Units::FullUnitType family, Read& out) {
  const std::size_t used = NumberText::Parse(text.str(), out.shown);
  if (used == 0) return false;
  out.number = AString(text.str().substr(0, used));
  const AString rest(text.str().substr(used));
  out.unit = family;
  if (!rest.empty()) {
    const UnitDefinition* d = Units::GetUnitDef(family);
    out.unit = Units::GetFullUnitType(rest, d ? d->GetUnitType() : Units::kNoneType);
    if (Units::GetUnitDef(out.unit) == nullptr ||
        Units::GetUnitDef(out.unit)->GetUnitString() != rest)
      return false;
  }
  out.si = Units::ConvertToSI(out.shown, out.unit);
  return true;
}

// Half a unit of the last digit the number text shows.
double HalfLastDigit(const AString& number) {
  const std::wstring& s = number.str();
  const std::size_t e = s.find_first_of(L"eE");
  const std::size_t point = s.find(L'.');
  const std::size_t mantissaEnd = e == std::wstring::npos ? s.size() : e;
  const int decimals = point == std::wstring::npos || point > mantissaEnd
                           ? 0
                           : static_cast<int>(mantissaEnd - point - 1);
  int exponent = 0;
  if (e != std::wstring::npos) exponent = std::stoi(s.substr(e + 1));
  return 0.5 * std::pow(10.0, exponent - decimals);
}

// Why the read-out of si in unit is wrong, or null.
const char* Judge(const AString& text, double si, Units::FullUnitType unit, int precision,
                  bool writeUnit) {
  Read read;
  if (!ReadBack(text, unit, read)) return "not a number in a unit of the family";
  if (!writeUnit && read.unit != unit) return "a bare number not in the unit given";
  const double inShown = Units::ConvertFromSI(si, read.unit);
  if (!std::isfinite(inShown)) return nullptr;
  const double half = HalfLastDigit(read.number);
  if (std::fabs(read.shown - inShown) > half * (1 + 1e-9) + 4e-16 * std::fabs(inShown))
    return "reads another value";
  if (ReadoutText::SignificantDigits(read.number) < std::max(precision, 1) &&
      std::fabs(read.shown - inShown) > 1e-12 * std::fabs(inShown))
    return "fewer significant digits than the precision, and not all the value has";
  const std::size_t sign = read.number.str()[0] == L'-' ? 1 : 0;
  if (read.number.size() - sign >
      std::max(ReadoutText::LongestFixed(precision), static_cast<std::size_t>(precision) + 7))
    return "too long";
  return nullptr;
}

}  // namespace

// Every magnitude from 1e-30 to 1e300, both signs, every unit, with and without the unit text,
// at the plot's usual precisions and in both forms: the text reads back as the value to the
// digits it shows, keeps the significant digits the precision asks (or all the value has), and
// its number is no longer than about a dozen characters.
TEST_F(ReadoutTextTest, EveryTextReadsBackAsTheValueToItsDigits) {
  const double mantissas[] = {1.0, 3.14159265358979, 9.99996, 5.2};
  for (const Units::FullUnitType unit : AllUnits()) {
    for (int exponent = -30; exponent <= 300; exponent += 11) {
      for (const double m : mantissas) {
        for (const double sign : {1.0, -1.0}) {
          const double si = sign * m * std::pow(10.0, exponent);
          for (const int precision : {0, 4, 8}) {
            for (const bool scientific : {false, true}) {
              for (const bool writeUnit : {false, true}) {
                const ReadoutText::Style style{.precision = precision, .scientific = scientific};
                const AString text = ReadoutText::Text(si, unit, style, writeUnit);
                const char* fault = Judge(text, si, unit, precision, writeUnit);
                if (fault != nullptr)
                  ADD_FAILURE() << fault << ": unit " << unit << " si " << si << " precision "
                                << precision << (scientific ? " scientific" : "")
                                << (writeUnit ? " with unit" : "") << ": " << text.ToUtf8();
              }
            }
          }
        }
      }
    }
  }
}

TEST_F(ReadoutTextTest, TheFormsAnEngineerReads) {
  const ReadoutText::Style plot{.precision = 4};
  struct Case {
    double si;
    Units::FullUnitType unit;
    bool writeUnit;
    const wchar_t* text;
  };
  const Case cases[] = {
      {2.5e-4, Units::knone, false, L"2.5000E-04"},   // four decimals keep one digit
      {52e-6, Units::kSecond, false, L"5.2000E-05"},  // coordinates in the axis unit
      {52e-6, Units::kSecond, true, L"52.0000us"},    // the prefix where a unit is written
      {1e-4, Units::knone, false, L"0.0001"},         // all the value has
      {0.05, Units::knone, false, L"0.0500"},         //
      {3e-18, Units::kVolt, true, L"3.0000E-18V"},    // below the smallest prefix
      {1.23456e-20, Units::kPicoampere, true, L"1.2346E-08pA"},  // below aA, in pA
      {3e180, Units::kVolt, true, L"3.0000E+180V"},              // beyond the largest
      {9.9e15, Units::knone, false, L"9.9000E+15"},              // no sixteen digits
      {1234567.5, Units::knone, false, L"1234567.5000"},         // a dozen characters
      {0.0, Units::kVolt, true, L"0.0000V"},
      {-0.5, Units::kVolt, true, L"-500.0000mV"},
      {-53.979, Units::kDecibel, true, L"-53.9790dB"},
      {std::nan(""), Units::kVolt, true, L"-"},  // one form says "no value"
      {INFINITY, Units::knone, false, L"inf"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadoutText::Text(c.si, c.unit, plot, c.writeUnit), AString(c.text)) << c.si;
  EXPECT_EQ(ReadoutText::Text(2.5e-4, Units::knone, {.precision = 4, .scientific = true}, false),
            AString(L"2.5000E-04"));
  EXPECT_EQ(ReadoutText::Text(Value(std::complex<double>(1e-3, -2e-3), Units::kVolt), plot, true),
            AString(L"(0.0010-0.0020j)V"));
}
