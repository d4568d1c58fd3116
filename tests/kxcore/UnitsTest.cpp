#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

#include "kxcore/id/Ids.h"
#include "kxcore/string/NumberText.h"
#include "kxcore/units/ReadoutText.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "support/ProcessStateTest.h"

static_assert(id::invalidID == -1, "defaults are stored under -1 and looked up with invalidID");
static_assert(id::initialID != id::invalidID);

namespace {

using UnitsTest = ProcessStateTest;

// Every defined code, found by walking the code space.
std::vector<Units::FullUnitType> AllUnits() {
  std::vector<Units::FullUnitType> out;
  for (int c = 0; c < 1000; ++c)
    if (Units::GetUnitDef(static_cast<Units::FullUnitType>(c)))
      out.push_back(static_cast<Units::FullUnitType>(c));
  return out;
}

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-12 * std::fmax(1.0, std::fabs(b)); }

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
  // A number without a unit text stands in the given unit, or in the family's unit without a
  // prefix where that has no text (the plain number of the metric number family).
  const UnitDefinition* given = Units::GetUnitDef(family);
  const Units::FullUnitType plain = given && given->UsesStandardMetricQualifier()
                                        ? Units::GetFullUnitType(given->GetUnitType(), 0)
                                        : Units::knone;
  if (rest.empty() && plain != Units::knone && Units::GetUnitDef(plain)->GetUnitString().empty())
    out.unit = plain;
  if (!rest.empty()) {
    // The unit of the family with that text ("m" of the number family is milli, not metres).
    out.unit = Units::kUnitNotFound;
    static const std::vector<Units::FullUnitType> kUnits = AllUnits();
    for (const Units::FullUnitType unit : kUnits) {
      const UnitDefinition* d = Units::GetUnitDef(unit);
      if (given && d->GetUnitType() == given->GetUnitType() && d->GetUnitString() == rest)
        out.unit = unit;
    }
    if (out.unit == Units::kUnitNotFound) return false;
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
  if (!writeUnit) {
    read.unit = unit;
    read.si = Units::ConvertToSI(read.shown, unit);
  }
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

TEST_F(UnitsTest, CodesNamedByThePlotModule) {
  struct Case {
    int code;
    Units::UnitType type;
    const wchar_t* text;
    double siOfOne;
  };
  const Case cases[] = {
      {90, Units::kNoneType, L"", 1},           // knone: no unit
      {36, Units::kLengthType, L"mm", 1e-3},    // scroller thumb height, axis default unit
      {40, Units::kLengthType, L"in", 0.0254},  // the inch: thumb height x 72 gives points
      {46, Units::kTimeType, L"s", 1},          // digital record time axis
      {49, Units::kTimeType, L"ns", 1e-9},      // eye mask X unit
      {51, Units::kAngleType, L"deg", M_PI / 180},
      {67, Units::kVoltageType, L"V", 1},      // eye mask Y unit
      {68, Units::kVoltageType, L"mV", 1e-3},  // eye mask Y offset
      {0, Units::kNumberType, L"", 1},         // plain number of the scale family
  };
  for (const auto& c : cases) {
    auto unit = static_cast<Units::FullUnitType>(c.code);
    const UnitDefinition* d = Units::GetUnitDef(unit);
    ASSERT_NE(d, nullptr) << c.code;
    EXPECT_EQ(d->GetUnitType(), c.type) << c.code;
    EXPECT_EQ(Units::ConvertToUnitType(unit), c.type) << c.code;
    EXPECT_EQ(d->GetUnitString(), AString(c.text)) << c.code;
    EXPECT_DOUBLE_EQ(Units::ConvertToSI(1.0, unit), c.siOfOne) << c.code;
  }
  EXPECT_EQ(Units::knone, 90);
  EXPECT_EQ(Units::GetUnitDef(Units::kUnitNotFound), nullptr);
  EXPECT_EQ(Units::ConvertToUnitType(Units::kUnitNotFound), Units::kNoneType);
  // Without a definition a code converts as the identity.
  EXPECT_EQ(Units::ConvertToSI(3.5, Units::kUnitNotFound), 3.5);
  EXPECT_EQ(Units::kTimeType, 6);
  EXPECT_EQ(Units::kLengthType, 5);
  EXPECT_EQ(Units::kNumberType, 15);
}

TEST_F(UnitsTest, EveryUnitTextReadsBackAsItsCode) {
  for (auto unit : AllUnits()) {
    const UnitDefinition* d = Units::GetUnitDef(unit);
    if (d->GetUnitType() == Units::kNumberType) {
      // The bare prefixes are found by qualifier ("m" as a text is the metre).
      EXPECT_EQ(Units::GetFullUnitType(Units::kNumberType, d->GetQualifier()), unit);
      continue;
    }
    EXPECT_EQ(Units::GetFullUnitType(d->GetUnitString(), Units::kNumberType), unit) << unit;
    EXPECT_EQ(Units::GetFullUnitType(d->GetUnitString(), d->GetUnitType()), unit) << unit;
  }
}

TEST_F(UnitsTest, TextLookup) {
  EXPECT_EQ(Units::GetFullUnitType(L"", Units::kNumberType), Units::knone);
  EXPECT_EQ(Units::GetFullUnitType(L" GHz ", Units::kNumberType), Units::kGigahertz);
  EXPECT_EQ(Units::GetFullUnitType(L"\u00b5s", Units::kNumberType), Units::kMicrosecond);
  EXPECT_EQ(Units::GetFullUnitType(L"m", Units::kNumberType), Units::kMeter);
  // Case matters: a milli is not a mega.
  EXPECT_EQ(Units::GetFullUnitType(L"MV", Units::kNumberType), Units::knone);
  EXPECT_EQ(Units::GetFullUnitType(L"furlong", Units::kLengthType), Units::knone);
  // Read as a unit of a given family, a unit of another family is refused.
  EXPECT_EQ(Units::GetFullUnitType(L"s", Units::kLengthType), Units::knone);
  EXPECT_EQ(Units::GetFullUnitType(L"s", Units::kTimeType), Units::kSecond);
  EXPECT_EQ(Units::GetFullUnitType(Units::kNumberType, 3), Units::kNumberKilo);
  EXPECT_EQ(Units::GetFullUnitType(Units::kLengthType, -3), Units::kMillimeter);
  EXPECT_EQ(Units::GetFullUnitType(Units::kAngleType, 3), Units::knone);
}

// The quantities the plot kinds show, by the names engineers write.
TEST_F(UnitsTest, EngineeringUnitsByName) {
  const struct {
    const wchar_t* text;
    Units::UnitType type;
    double siOfOne;
  } cases[] = {
      {L"A", Units::kCurrentType, 1},
      {L"uA", Units::kCurrentType, 1e-6},
      {L"fA", Units::kCurrentType, 1e-15},
      {L"aA", Units::kCurrentType, 1e-18},
      {L"\u00b5A", Units::kCurrentType, 1e-6},
      {L"ohm", Units::kResistanceType, 1},
      {L"\u2126", Units::kResistanceType, 1},
      {L"k\u03a9", Units::kResistanceType, 1e3},
      {L"Mohm", Units::kResistanceType, 1e6},
      {L"mohm", Units::kResistanceType, 1e-3},
      {L"W", Units::kPowerType, 1},
      {L"mW", Units::kPowerType, 1e-3},
      {L"dB", Units::kLevelType, 1},
      {L"dBm", Units::kPowerLevelType, 1},
      {L"F", Units::kCapacitanceType, 1},
      {L"pF", Units::kCapacitanceType, 1e-12},
      {L"H", Units::kInductanceType, 1},
      {L"nH", Units::kInductanceType, 1e-9},
      {L"V", Units::kVoltageType, 1},
      {L"s", Units::kTimeType, 1},
      {L"Hz", Units::kFrequencyType, 1},
      {L"deg", Units::kAngleType, M_PI / 180},
  };
  for (const auto& c : cases) {
    const Units::FullUnitType unit = Units::GetFullUnitType(c.text, Units::kNoneType);
    ASSERT_NE(unit, Units::knone) << AString(c.text).ToUtf8();
    EXPECT_EQ(Units::ConvertToUnitType(unit), c.type) << AString(c.text).ToUtf8();
    EXPECT_DOUBLE_EQ(Units::ConvertToSI(1, unit), c.siOfOne) << AString(c.text).ToUtf8();
  }
  // Levels have no prefixes; a current's display unit follows its range.
  EXPECT_FALSE(Units::UsesStandardMetricQualifier(Units::kDecibelMilliwatt));
  EXPECT_EQ(Units::GetScaleUnits(Units::kAmpere, 0, 2e-7), Units::kNanoampere);
  EXPECT_EQ(Units::GetUnitTypeString(Units::kCurrentType), AString(L"Current"));
}

TEST_F(UnitsTest, ConversionsRoundTripInEveryFamily) {
  const double values[] = {-1234.5, -1.0, 0.0, 1e-3, 2.5, 98.6, 1e9};
  for (auto unit : AllUnits()) {
    const UnitDefinition* d = Units::GetUnitDef(unit);
    for (double v : values) {
      EXPECT_TRUE(Near(Units::ConvertFromSI(Units::ConvertToSI(v, unit), unit), v))
          << unit << " " << v;
      EXPECT_TRUE(Near(Units::ConvertToSI(Units::ConvertFromSI(v, unit), unit), v))
          << unit << " " << v;
    }
    std::vector<double> bulk(std::begin(values), std::end(values));
    d->ConvertToSI(bulk);
    for (std::size_t i = 0; i < bulk.size(); ++i)
      EXPECT_EQ(bulk[i], Units::ConvertToSI(values[i], unit));
    d->ConvertFromSI(bulk);
    for (std::size_t i = 0; i < bulk.size(); ++i) EXPECT_TRUE(Near(bulk[i], values[i]));
  }
  // Prefixes below one divide exactly: typed 2.5 mm is the double 0.0025.
  EXPECT_EQ(Units::ConvertToSI(2.5, Units::kMillimeter), 0.0025);
  EXPECT_EQ(Units::ConvertToSI(3, Units::kGigahertz), 3e9);
  // A value whose SI a double holds converts whatever the scale's factors do on the way:
  // 1.7e308 degrees is 2.97e306 rad, though 1.7e308 times pi is not a double.
  EXPECT_NEAR(Units::ConvertToSI(1.7e308, Units::kDegree) / 2.9670597283903604e306, 1.0, 1e-12);
  EXPECT_NEAR(Units::ConvertFromSI(1.5e306, Units::kDegree) / 8.594366926962348e307, 1.0, 1e-12);
  EXPECT_TRUE(std::isinf(Units::ConvertToSI(1.7e308, Units::kKilovolt)));
}

TEST_F(UnitsTest, OffsetUnitsConvertTheirZeroPoints) {
  EXPECT_DOUBLE_EQ(Units::ConvertToSI(0, Units::kCelsius), 273.15);
  EXPECT_DOUBLE_EQ(Units::ConvertToSI(32, Units::kFahrenheit), 273.15);
  EXPECT_DOUBLE_EQ(Units::ConvertToSI(212, Units::kFahrenheit), 373.15);
  EXPECT_DOUBLE_EQ(
      Units::ConvertFromSI(Units::ConvertToSI(-40, Units::kCelsius), Units::kFahrenheit), -40);
  EXPECT_FALSE(Units::GetUnitDef(Units::kCelsius)->HasSimpleFactorConversion());
  EXPECT_FALSE(Units::GetUnitDef(Units::kFahrenheit)->HasSimpleFactorConversion());
  EXPECT_TRUE(Units::GetUnitDef(Units::kKelvin)->HasSimpleFactorConversion());
  EXPECT_TRUE(Units::GetUnitDef(Units::kInch)->HasSimpleFactorConversion());
}

TEST_F(UnitsTest, FamiliesChoicesAndDefaults) {
  const std::vector<AString> lengths = {L"nm", L"um", L"mil", L"mm", L"in", L"m", L"km"};
  EXPECT_EQ(Units::GetTypeChoices(Units::kLengthType, true), lengths);
  EXPECT_EQ(Units::GetTypeChoices(Units::kLengthType, false), std::vector<AString>{L"m"});
  for (auto unit : AllUnits()) {
    auto choices = Units::GetTypeChoices(Units::ConvertToUnitType(unit), true);
    int i = Units::GetTypeIndex(unit);
    ASSERT_GE(i, 0);
    EXPECT_EQ(choices[static_cast<std::size_t>(i)], Units::GetUnitDef(unit)->GetUnitString());
  }
  EXPECT_EQ(Units::GetTypeIndex(Units::kUnitNotFound), -1);
  EXPECT_EQ(Units::GetUnitTypeString(Units::kTimeType), AString(L"Time"));
  EXPECT_EQ(Units::GetUnitTypeString(Units::kNoneType), AString(L""));

  // Merge rule of axes: units of one family give that family's default unit.
  EXPECT_EQ(Units::ConvertToUnitType(Units::kMeter), Units::ConvertToUnitType(Units::kMillimeter));
  EXPECT_EQ(Units::GetDefaultUnits(Units::kLengthType), Units::kMeter);
  EXPECT_EQ(Units::GetDefaultUnits(Units::kNoneType), Units::knone);
  EXPECT_EQ(Units::SetDefaultUnits(Units::kMillimeter), Units::kMeter);
  EXPECT_EQ(Units::GetDefaultUnits(Units::kLengthType), Units::kMillimeter);
  EXPECT_EQ(Units::GetDefaultUnits(Units::kTimeType), Units::kSecond);  // other families kept
  EXPECT_EQ(Units::SetDefaultUnits(Units::kMeter), Units::kMillimeter);
  EXPECT_EQ(Units::SetDefaultUnits(Units::kUnitNotFound), Units::kUnitNotFound);
}

TEST_F(UnitsTest, ScaleUnitsPickAnEngineeringPrefix) {
  struct Case {
    Units::FullUnitType unit;
    double lo, hi;
    Units::FullUnitType expected;
  };
  const double nan = std::nan("");
  const Case cases[] = {
      {Units::kHertz, 0, 2.5e9, Units::kGigahertz},
      {Units::kGigahertz, -3e3, 10, Units::kKilohertz},
      {Units::kMeter, 0.0025, 0.0025, Units::kMillimeter},
      {Units::kMeter, 0.001, 0.001, Units::kMillimeter},
      {Units::kMeter, 999, 999, Units::kMeter},
      // A few units in the last place below the millivolt is the millivolt, as a read-out
      // takes it.
      {Units::kVolt, 0, std::nextafter(std::nextafter(1e-3, 0.0), 0.0), Units::kMillivolt},
      {Units::kSecond, 1e-20, 1e-20, Units::kFemtosecond},  // below the smallest prefix
      {Units::kAmpere, 3e-18, 3e-18, Units::kAttoampere},   // a leakage current
      {Units::kMicroampere, 2e-14, 2e-14, Units::kFemtoampere},
      {Units::kNumber, 1000, 1000, Units::kNumberKilo},
      {Units::kNumber, 2, 2, Units::kNumber},
      {Units::kNumber, 0.001, 0.001, Units::kNumberMilli},
      {Units::kInch, 1, 100, Units::kInch},  // no metric qualifiers
      {Units::kDegree, 0, 1e6, Units::kDegree},
      {Units::knone, 0, 1e6, Units::knone},
      {Units::kSecond, 0, 0, Units::kSecond},
      {Units::kSecond, nan, nan, Units::kSecond},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Units::GetScaleUnits(c.unit, c.lo, c.hi), c.expected) << c.unit << " " << c.hi;
  EXPECT_TRUE(Units::UsesStandardMetricQualifier(Units::kMeter));
  EXPECT_TRUE(Units::UsesStandardMetricQualifier(Units::kGigahertz));
  EXPECT_FALSE(Units::UsesStandardMetricQualifier(Units::kInch));
  EXPECT_FALSE(Units::UsesStandardMetricQualifier(Units::kDegree));
  EXPECT_FALSE(Units::UsesStandardMetricQualifier(Units::knone));
  EXPECT_FALSE(Units::UsesStandardMetricQualifier(Units::kUnitNotFound));
}

TEST_F(UnitsTest, FloatToText) {
  EXPECT_EQ(Units::FloatToText(2.5e9, Units::kGigahertz, L"%4.2f", true), AString(L"2.50GHz"));
  EXPECT_EQ(Units::FloatToText(2.5e9, Units::kGigahertz, L"%4.2f", false), AString(L"2.50"));
  EXPECT_EQ(Units::FloatToText(12.5, Units::knone, L"%8.3E", true), AString(L"1.250E+01"));
  EXPECT_EQ(Units::FloatToText(1.5e-7, Units::knone, L"%.10G", false), AString(L"1.5E-07"));
  EXPECT_EQ(Units::FloatToText(1, Units::kUnitNotFound, L"%g", true), AString(L"1"));
  // A format that is not one double conversion cannot read a wrong argument.
  EXPECT_EQ(Units::FloatToText(0.5, Units::knone, L"%s", false), AString(L"0.5"));
  EXPECT_EQ(Units::FloatToText(0.5, Units::knone, L"%d", false), AString(L"0.5"));
  EXPECT_EQ(Units::FloatToText(0.5, Units::knone, L"%g%g", false), AString(L"0.5"));
  EXPECT_EQ(Units::FloatToText(0.5, Units::knone, L"%.1f %%", false), AString(L"0.5 %"));
  // Without a format a value takes the shortest text that reads back to it in its unit: 30 ns
  // is 29.999999999999996 once converted.
  EXPECT_EQ(Units::FloatToText(30e-9, Units::kNanosecond, AString(), true), AString(L"30ns"));
  EXPECT_EQ(Units::FloatToText(0.1 + 0.2, Units::knone, AString(), false),
            AString(L"0.30000000000000004"));
  // A setting typed in one prefix and shown in another rounds twice on the way; its cell shows
  // the number typed, not the rounding (-2147483649 mV in kV), and so does a value read off
  // data: the SI value's digits, moved by the prefix's power of ten.
  const double typed = Units::ConvertToSI(-2147483649.0, Units::kMillivolt);
  EXPECT_EQ(Units::ConvertFromSIAsShown(typed, Units::kKilovolt), -2147.483649);
  EXPECT_EQ(Units::FloatToText(typed, Units::kKilovolt, AString(), false),
            AString(L"-2147.483649"));
  // A large number carries its value's digits, not every digit of its binary form
  // (8.000080000000001e17, not 800008000000000128), in the value's unit and in a prefixed one.
  const auto span = [](const std::wstring& text) {
    const std::wstring digits = text.substr(0, text.find_first_of(L"eE"));
    const std::size_t first = digits.find_first_of(L"123456789");
    const std::size_t last = digits.find_last_of(L"123456789");
    int n = 0;
    for (std::size_t k = first; first != std::wstring::npos && k <= last; ++k)
      n += digits[k] >= L'0' && digits[k] <= L'9' ? 1 : 0;
    return n;
  };
  for (const double si : {8.000080000000001e17, -8.000080000000001e17, 8.000080000000001e14,
                          1.2345678901234567e19, 9.0000000000000013e16}) {
    for (const Units::FullUnitType unit :
         {Units::knone, Units::kVolt, Units::kMillivolt, Units::kKilovolt}) {
      const AString text = Units::FloatToText(si, unit, AString(), false);
      double back = 0.0;
      ASSERT_GT(NumberText::Parse(text.str(), back), 0u) << text.ToUtf8();
      EXPECT_EQ(Units::ConvertToSI(back, unit), si) << text.ToUtf8();
      EXPECT_LE(span(text.str()), span(NumberText::ToText(si).str()))
          << text.ToUtf8() << " for " << si << " in unit " << unit;
    }
  }
  EXPECT_EQ(Units::FloatToText(-8.000080000000001e17, Units::knone, AString(), false),
            AString(L"-8.000080000000001e+17"));
  const double degrees = Units::ConvertToSI(1.0 / 3, Units::kDegree);
  const AString third = Units::FloatToText(degrees, Units::kDegree, AString(), false);
  double back = 0;
  ASSERT_EQ(std::swscanf(third.c_str(), L"%lf", &back), 1);
  EXPECT_EQ(Units::ConvertToSI(back, Units::kDegree), degrees) << third.ToUtf8();

  // The legend's scale text: a prefixed number against the plain one.
  auto scaleText = [](double factor) {
    const UnitDefinition* d =
        Units::GetUnitDef(Units::GetScaleUnits(Units::kNumber, factor, factor));
    Units::FullUnitType u = Units::GetFullUnitType(Units::kNumberType, d->GetQualifier());
    return Units::FloatToText(factor, u, L" x %g", true);
  };
  EXPECT_EQ(scaleText(1000), AString(L" x 1k"));
  EXPECT_EQ(scaleText(2.5e6), AString(L" x 2.5M"));
  EXPECT_EQ(scaleText(2), AString(L" x 2"));
}

TEST_F(UnitsTest, DefaultFormatAndFlagsAreSetAndRestored) {
  AString text;
  Units::FloatToText(0.1, Units::knone, text);  // initial: shortest exact text, no units
  EXPECT_EQ(text, AString(L"0.1"));
  Units::FloatToText(0.0025, Units::kMillimeter, text);
  EXPECT_EQ(text, AString(L"2.5"));

  EXPECT_EQ(Units::SetDefaultDoubleFormat(L"%8.3f"), AString(L""));
  EXPECT_FALSE(Units::SetMustWriteUnits(true));
  Units::FloatToText(0.0025, Units::kMillimeter, text);
  EXPECT_EQ(text, AString(L"   2.500mm"));
  EXPECT_EQ(Units::SetDefaultDoubleFormat(L"%.10G"), AString(L"%8.3f"));
  EXPECT_TRUE(Units::SetMustWriteUnits(false));
  Units::FloatToText(1.0 / 3, Units::knone, text);
  EXPECT_EQ(text, AString(L"0.3333333333"));

  Units::ResetDefaults();
  EXPECT_EQ(Units::GetDefaultDoubleFormat(), AString(L""));
  EXPECT_FALSE(Units::SetMustWriteUnits(false));
}

// --- Read-out texts (ReadoutText)

// Magnitudes from 1e-30 to 1e300 of both signs (the sign alternating with the decade), every
// unit, with and without the unit text, at precisions 0 and 4 and in both forms: the text reads
// back as the value to the digits it shows, keeps the significant digits the precision asks
// (or all the value has), and its number is no longer than about a dozen characters.
TEST_F(UnitsTest, EveryReadoutTextReadsBackAsTheValueToItsDigits) {
  const double mantissas[] = {3.14159265358979, 9.99996};
  for (const Units::FullUnitType unit : AllUnits()) {
    for (int exponent = -30; exponent <= 300; exponent += 19) {
      for (const double m : mantissas) {
        const double sign = exponent % 2 == 0 ? 1.0 : -1.0;
        const double si = sign * m * std::pow(10.0, exponent);
        for (const int precision : {0, 4}) {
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

TEST_F(UnitsTest, ReadoutTextsTakeTheFormsAnEngineerReads) {
  const ReadoutText::Style plot{.precision = 4};
  struct Case {
    double si;
    Units::FullUnitType unit;
    bool writeUnit;
    const wchar_t* text;
  };
  const Case cases[] = {
      {2.5e-4, Units::knone, false, L"0.0002500"},         // four decimals would keep one digit
      {-0.0432137, Units::kDecibel, true, L"-0.04321dB"},  // a dB value takes no prefix
      {0.0221, Units::knone, false, L"0.0221"},            // all the value has
      {2.5e-5, Units::knone, false, L"2.5000E-05"},        // more than three zeros
      {52e-6, Units::kSecond, false, L"5.2000E-05"},       // coordinates in the axis unit
      {52e-6, Units::kSecond, true, L"52.0000us"},         // the prefix where a unit is written
      {1e-4, Units::knone, false, L"0.0001"},              // all the value has
      {0.05, Units::knone, false, L"0.0500"},              //
      {3e-18, Units::kVolt, true, L"3.0000E-18V"},         // below the smallest prefix
      {1e-12, Units::kVolt, true, L"1.0000E-12V"},         // there even when a short decimal
      {-5e-13, Units::kVolt, true, L"-5.0000E-13V"},       //
      {5.5e-17, Units::kSecond, true, L"5.5000E-17s"},     //
      {1.23456e-20, Units::kPicoampere, true, L"1.2346E-20A"},  // below aA: in A
      {3e180, Units::kVolt, true, L"3.0000E+180V"},             // beyond the largest
      {9.9e15, Units::knone, false, L"9.9000E+15"},             // no sixteen digits
      {1234567.5, Units::knone, false, L"1234567.5000"},        // a dozen characters
      {0.0, Units::kVolt, true, L"0.0000V"},
      {-0.0, Units::kVolt, true, L"0.0000V"},  // a zero reached from below has no sign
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
  EXPECT_EQ(ReadoutText::Text(Value(std::complex<double>(1e-3, -0.0), Units::kVolt), plot, true),
            AString(L"(0.0010+0.0000j)V"));
  // One value's parts in one form: where either part needs the scientific form, both take it.
  const std::pair<std::complex<double>, const wchar_t*> forms[] = {
      {{9999999.0004, 1e7}, L"1.0000E+07+1.0000E+07j"},
      {{1e7, 9999999.0004}, L"1.0000E+07+1.0000E+07j"},
      {{0.5, -1e-6}, L"5.0000E-01-1.0000E-06j"},
      {{2.5e-4, 3.0}, L"0.0002500+3.0000j"},
      {{0.0, 2e20}, L"0.0000E+00+2.0000E+20j"},
  };
  for (const auto& [z, text] : forms)
    EXPECT_EQ(ReadoutText::Text(Value(z, Units::knone), plot, false), AString(text)) << z;
}

// One value computed two ways (a magnitude by hypot or by the square root, a part converted
// from mV and back) may differ in the last bits: it reads as one text, the short decimal's,
// whichever bits a place holds. A prefix's 1 is such a decimal, the smallest prefix's too: a
// last bit below it is no value beyond the prefix.
TEST_F(UnitsTest, AValueOffItsShortDecimalInTheLastBitsReadsAsTheDecimal) {
  const ReadoutText::Style plot{.precision = 4};
  struct Case {
    double si;
    Units::FullUnitType unit;
    bool writeUnit;
  };
  const Case cases[] = {
      {0.017, Units::knone, false},  {0.05, Units::knone, false},  {-0.0017, Units::knone, false},
      {1e-4, Units::knone, false},   {0.017, Units::kVolt, false}, {2.5e-2, Units::kDecibel, true},
      {1e-9, Units::kVolt, true},    {-1e-9, Units::kVolt, true},  {1e-6, Units::kVolt, true},
      {1e-15, Units::kSecond, true}, {1e9, Units::kHertz, true}};
  for (const Case& c : cases) {
    const AString text = ReadoutText::Text(c.si, c.unit, plot, c.writeUnit);
    double off = c.si;
    for (int ulps = 1; ulps <= 2; ++ulps) {
      for (const double toward : {0.0, 2 * c.si}) {
        off = c.si;
        for (int k = 0; k < ulps; ++k) off = std::nextafter(off, toward);
        EXPECT_EQ(ReadoutText::Text(off, c.unit, plot, c.writeUnit), text)
            << c.si << " off by " << ulps << " ulp reads another text";
      }
    }
  }
  // The magnitude of 17 mV at 53 degrees, as the two ways give it.
  const double re = Units::ConvertToSI(0.6 * 17, Units::kMillivolt);
  const double im = Units::ConvertToSI(0.8 * 17, Units::kMillivolt);
  EXPECT_EQ(ReadoutText::Number(std::sqrt(re * re + im * im), plot),
            ReadoutText::Number(std::hypot(re, im), plot));
  // A value truly beside the decimal keeps its digits.
  EXPECT_EQ(ReadoutText::Number(0.0170001, plot), AString(L"0.01700"));
}

// A value and its neighbour in the sixth digit read in one form (the same unit, fixed or
// scientific alike), whether or not the value is a short decimal: a reader comparing two rows
// sees the same kind of text, over the whole double range, in every unit.
TEST_F(UnitsTest, NeighboursInTheSixthDigitReadInOneForm) {
  const ReadoutText::Style plot{.precision = 4};
  const auto form = [](const AString& text) {
    double number = 0.0;
    const std::size_t used = NumberText::Parse(text.str(), number);
    const std::wstring head = text.str().substr(0, used);
    const bool scientific = head.find_first_of(L"eE") != std::wstring::npos;
    return std::wstring(scientific ? L"E " : L"F ") + text.str().substr(used);
  };
  for (const Units::FullUnitType unit : AllUnits()) {
    // Every decade where prefixes change, and a few far beyond them.
    std::vector<int> exponents = {-300, -200, -100, 100, 200, 300, 307};
    for (int e = -30; e <= 30; ++e) exponents.push_back(e);
    for (const int exponent : exponents) {
      for (const double m : {1.0, 2.5, 5.0}) {
        for (const double sign : {1.0, -1.0}) {
          const double si = sign * m * std::pow(10.0, exponent);
          const double neighbour = si * (1 + 1e-6);
          const AString a = ReadoutText::Text(si, unit, plot, true);
          const AString b = ReadoutText::Text(neighbour, unit, plot, true);
          if (form(a) != form(b))
            ADD_FAILURE() << "unit " << unit << ": " << si << " reads '" << a.ToUtf8() << "', "
                          << neighbour << " reads '" << b.ToUtf8() << "'";
        }
      }
    }
  }
}
