/*
 * Pins down how a number with a unit is stored, compared, printed and read back from text. A value
 * keeps its number in SI and uses the unit just for text, so printing converts out of SI and
 * reading converts back into it. Printing follows a process-wide default format, which has to be
 * set before the text is asked for. Reading replaces both number and unit on success and leaves
 * the object as it was on failure.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "support/ProcessStateTest.h"

namespace {

using ValueTest = ProcessStateTest;

}  // namespace

TEST_F(ValueTest, RealAndComplexValuesHoldSI) {
  Value v(0.0025, Units::kMillimeter);
  EXPECT_EQ(v.GetValue(), 0.0025);
  EXPECT_EQ(v.GetUnits(), Units::kMillimeter);
  EXPECT_EQ(v.GetParameterType(), 1);
  EXPECT_NE(dynamic_cast<const FloatValue*>(&v.GetValueBase()), nullptr);
  EXPECT_EQ(v.GetComplexValue(), std::complex<double>(0.0025, 0));

  // GetValue on a complex value gives the real part, here 1, and drops the -2.
  Value c(std::complex<double>(1, -2), Units::kVolt);
  EXPECT_EQ(c.GetParameterType(), 2);
  EXPECT_EQ(dynamic_cast<const FloatValue*>(&c.GetValueBase()), nullptr);
  EXPECT_EQ(c.GetValue(), 1);
  EXPECT_EQ(c.GetComplexValue(), std::complex<double>(1, -2));

  Value none;
  EXPECT_EQ(none.GetValue(), 0);
  EXPECT_EQ(none.GetUnits(), Units::knone);
}

// Equality needs the same number, the same unit and the same kind: real 1.5 differs from complex
// 1.5+0j.
TEST_F(ValueTest, Equality) {
  EXPECT_EQ(Value(1.5, Units::kSecond), Value(1.5, Units::kSecond));
  EXPECT_FALSE(Value(1.5, Units::kSecond) == Value(1.5, Units::kMillisecond));
  EXPECT_FALSE(Value(1.5, Units::kSecond) == Value(1.25, Units::kSecond));
  EXPECT_FALSE(Value(1.5, Units::knone) == Value(std::complex<double>(1.5, 0), Units::knone));
  Value shown(1.5, Units::kSecond);
  shown.SetExplicitUnits(Units::kMillisecond);
  EXPECT_EQ(shown.GetValue(), 1.5);  // same quantity, other unit
  EXPECT_EQ(shown.GetValueText(), AString(L"1500ms"));
}

TEST_F(ValueTest, TextsInTheDefaultFormat) {
  // Each row gives the printf-style format, the value in SI, and the expected text with and
  // without its unit.
  struct Case {
    const wchar_t* format;
    Value value;
    const wchar_t* with;
    const wchar_t* without;
  };
  // A width pads the number and not the unit. Complex values get parentheses when a unit follows.
  // The Celsius offset applies to the real part alone: 373.15+1j becomes 100+1j.
  const Case cases[] = {
      {L"", Value(0.0025, Units::kMillimeter), L"2.5mm", L"2.5"},
      {L"", Value(0.1, Units::knone), L"0.1", L"0.1"},
      {L"%8.3f", Value(0.0025, Units::kMillimeter), L"   2.500mm", L"   2.500"},
      {L"%4.2E", Value(1234.5, Units::kHertz), L"1.23E+03Hz", L"1.23E+03"},
      {L"%.10G", Value(1.5e-7, Units::kSecond), L"1.5E-07s", L"1.5E-07"},
      {L"%g", Value(M_PI, Units::kDegree), L"180deg", L"180"},
      {L"%g", Value(std::complex<double>(1, -2), Units::knone), L"1-2j", L"1-2j"},
      {L"%5.1f", Value(std::complex<double>(0.001, 0.002), Units::kMillivolt), L"(  1.0+2.0j)mV",
       L"  1.0+2.0j"},
      {L"%g", Value(std::complex<double>(373.15, 1), Units::kCelsius), L"(100+1j)degC", L"100+1j"},
      // The shortest text that reads back to the SI value, not that of the converted number
      // (29.999999999999996).
      {L"", Value(3e-8, Units::kNanosecond), L"30ns", L"30"},
      {L"", Value(0.0029, Units::kMillivolt), L"2.9mV", L"2.9"},
      // Where no short number in the unit reads back, a prefixed unit moves the SI value's own
      // digits by its power of ten; a complex value's parts alike.
      {L"", Value(1.23e-7, Units::kKilovolt), L"1.23e-10kV", L"1.23e-10"},
      {L"", Value(1.7e305, Units::kMillivolt), L"1.7e+308mV", L"1.7e+308"},
      {L"", Value(std::complex<double>(1.23e-7, -1.23e-7), Units::kKilovolt),
       L"(1.23e-10-1.23e-10j)kV", L"1.23e-10-1.23e-10j"},
  };
  for (const auto& c : cases) {
    // Both text getters take the format in force when they are called, so it is set before them on
    // every pass.
    Units::SetDefaultDoubleFormat(c.format);
    EXPECT_EQ(c.value.GetValueText(), AString(c.with)) << AString(c.with).ToUtf8();
    EXPECT_EQ(c.value.GetValueTextWithoutUnits(), AString(c.without)) << AString(c.with).ToUtf8();
  }
}

TEST_F(ValueTest, SetValueTextReadsNumbersAndUnits) {
  struct Case {
    // The unit held before reading; it scales a bare number and settles ambiguous suffixes such as
    // "m".
    Units::FullUnitType start;
    const wchar_t* text;
    double si;
    Units::FullUnitType unit;
  };
  const Case good[] = {
      {Units::knone, L"1.5e-3", 1.5e-3, Units::knone},
      {Units::knone, L"  -7.25  ", -7.25, Units::knone},
      {Units::kMillimeter, L"2.5", 0.0025, Units::kMillimeter},  // number in the current unit
      {Units::knone, L"3GHz", 3e9, Units::kGigahertz},           // a unit given is taken
      {Units::kVolt, L"0 s", 0, Units::kSecond},
      {Units::kSecond, L"5 \u00b5s", 5e-6, Units::kMicrosecond},
      {Units::kCelsius, L"100", 373.15, Units::kCelsius},
      {Units::kNumber, L"2m", 2e-3, Units::kNumberMilli},  // the family in force decides
      {Units::knone, L"2m", 2, Units::kMeter},
  };
  for (const auto& c : good) {
    // IsValidText is asked on the same object before SetValueText, because the starting unit takes
    // part in reading. The comparison allows for rounding in the scaling.
    Value v(0.0, c.start);
    EXPECT_TRUE(v.IsValidText(c.text)) << AString(c.text).ToUtf8();
    ASSERT_TRUE(v.SetValueText(c.text)) << AString(c.text).ToUtf8();
    EXPECT_DOUBLE_EQ(v.GetValue(), c.si) << AString(c.text).ToUtf8();
    EXPECT_EQ(v.GetUnits(), c.unit) << AString(c.text).ToUtf8();
  }

  // Overflow such as 1e999 is refused rather than stored as infinity, and a unit without a leading
  // number is refused too.
  const wchar_t* bad[] = {L"",    L"   ", L"abc", L"1,5", L"2 furlongs", L"1e999",
                          L"nan", L"inf", L"1 2", L"ghz", L"s 5"};
  for (const wchar_t* text : bad) {
    // Starting from a complex value with a unit makes a partial write to either part or to the
    // unit show up.
    Value v(std::complex<double>(4, 5), Units::kVolt);
    EXPECT_FALSE(v.IsValidText(text)) << AString(text).ToUtf8();
    EXPECT_FALSE(v.SetValueText(text)) << AString(text).ToUtf8();
    EXPECT_EQ(v, Value(std::complex<double>(4, 5), Units::kVolt));  // unchanged
  }

  Value c(std::complex<double>(4, 5), Units::kVolt);
  ASSERT_TRUE(c.SetValueText(L"2"));  // the result of reading a text is real
  EXPECT_EQ(c, Value(2.0, Units::kVolt));
}

TEST_F(ValueTest, DefaultTextReadsBack) {
  // 1.0 / 3 needs the full shortest form; a format cut to ten digits would not give the same
  // double back.
  const double values[] = {0.1, 1.0 / 3, -2.5e-7, 1e300, 6.02214076e23};
  for (double si : values) {
    Value v(si, Units::knone);
    Value back(0.0, Units::knone);
    ASSERT_TRUE(back.SetValueText(v.GetValueText()));
    EXPECT_EQ(back, v);  // exact in the shortest form
    // 0.1 prints as "100ms", and back takes over the unit from the text. Scaling there and back
    // may round, hence the looser comparison.
    Value withUnit(si, Units::kMillisecond);
    ASSERT_TRUE(back.SetValueText(withUnit.GetValueText()));
    EXPECT_EQ(back.GetUnits(), Units::kMillisecond);
    EXPECT_DOUBLE_EQ(back.GetValue(), si);
  }
}
