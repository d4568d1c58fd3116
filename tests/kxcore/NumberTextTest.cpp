/*
 * Checks that numbers turn into the shortest text that reads back to the same double, and that
 * parsing takes only well-formed text. Parse reports how many characters it used and so allows a
 * unit to follow, while FromText wants the whole text to be a number. The last test repeats
 * formatting and parsing under locales with a decimal comma, and must put the process-wide locales
 * back when done.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale>
#include <random>
#include <string>

#include "kxcore/string/NumberText.h"
#include "kxcore/units/Units.h"
#include "kxcore/units/Value.h"
#include "support/CommaLocale.h"

TEST(NumberText, ShortestTextReadsBackExactly) {
  struct Case {
    double v;
    const wchar_t* text;
  };
  const Case cases[] = {
      {0.1, L"0.1"},
      {-2.5e-7, L"-2.5e-07"},
      {1e20, L"1e+20"},
      {0.0, L"0"},
      {-0.0, L"-0"},
      {123456.0, L"123456"},
      {1.0 / 3, L"0.3333333333333333"},
      {std::numeric_limits<double>::infinity(), L"inf"},
      {-std::numeric_limits<double>::infinity(), L"-inf"},
      {std::numeric_limits<double>::quiet_NaN(), L"nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberText::ToText(c.v), AString(c.text));
    // The starting value is none of the expected results, so a parse that succeeds without writing
    // would show.
    double back = 1234;
    ASSERT_TRUE(NumberText::FromText(c.text, back)) << AString(c.text).ToUtf8();
    // NaN is not equal to itself, so it needs its own check.
    if (std::isnan(c.v)) {
      EXPECT_TRUE(std::isnan(back));
    } else {
      // 0.0 == -0.0 holds, so only the sign bit tells the two zeros apart.
      EXPECT_EQ(std::signbit(back), std::signbit(c.v));
      EXPECT_EQ(back, c.v);
    }
  }
  // Random bit patterns, subnormals and extremes included.
  std::mt19937_64 rng(42);
  const double special[] = {std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(),
                            std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::lowest(),
                            5e-324,
                            1.7976931348623157e308};
  for (double v : special) {
    double back = 0;
    ASSERT_TRUE(NumberText::FromText(NumberText::ToText(v).str(), back));
    EXPECT_EQ(back, v);
  }
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t bits = rng();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    // Some random bit patterns are infinities or NaNs; those forms are covered by the table above.
    if (!std::isfinite(v)) continue;
    double back = 0;
    ASSERT_TRUE(NumberText::FromText(NumberText::ToText(v).str(), back));
    ASSERT_EQ(back, v) << NumberText::ToNarrowText(v);
  }
}

TEST(NumberText, ParsingIsStrictAndBounded) {
  double v = 99;
  struct Case {
    const wchar_t* text;
    std::size_t used;
    double value;
  };
  // The count stops where the number does: "1e" uses one character because an exponent needs
  // digits. Out-of-range numbers still use their whole text and give HUGE_VAL or zero.
  const Case prefixes[] = {
      {L"5s", 1, 5},           {L"1e3m", 3, 1000},  {L"1e", 1, 1},
      {L"-.5x", 3, -0.5},      {L"+2.", 3, 2},      {L"1E-3", 4, 1e-3},
      {L"1e999", 5, HUGE_VAL}, {L"1e-999", 6, 0.0}, {L"0.000001e-400", 13, 0.0},
  };
  for (const auto& c : prefixes) {
    v = 99;
    EXPECT_EQ(NumberText::Parse(c.text, v), c.used) << AString(c.text).ToUtf8();
    EXPECT_EQ(v, c.value) << AString(c.text).ToUtf8();
  }
  // Text that does not start with a number uses 0 characters and leaves v at 99. A leading space,
  // a lone point and a digit outside ASCII are all refused.
  for (const wchar_t* bad : {L"", L"abc", L"+-1", L".", L"e5", L" 1", L"\u0661"}) {
    v = 99;
    EXPECT_EQ(NumberText::Parse(bad, v), 0u) << AString(bad).ToUtf8();
    EXPECT_EQ(v, 99);
  }
  // FromText skips blanks around the number, unlike Parse, which refuses " 1" above.
  EXPECT_TRUE(NumberText::FromText(L"  -7.25 \t", v));
  EXPECT_EQ(v, -7.25);
  EXPECT_FALSE(NumberText::FromText(L"1,5", v));
  EXPECT_FALSE(NumberText::FromText(L"1 2", v));
  EXPECT_FALSE(NumberText::FromText(L"   ", v));
  // Three failed calls have left the last good value in place.
  EXPECT_EQ(v, -7.25);
}

namespace {

// A decimal comma, so that any locale-dependent formatting shows.
struct CommaPunct : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};
// Facets are separate for each character type, so wide streams need their own.
struct CommaPunctW : std::numpunct<wchar_t> {
  wchar_t do_decimal_point() const override { return L','; }
  wchar_t do_thousands_sep() const override { return L'.'; }
  std::string do_grouping() const override { return "\3"; }
};

std::string ExpectedFormatted() { return "1.5|2.250000|1.000000e+05|1e-07|12345.5"; }

std::string Formatted() {
  return AString::Format(L"%g|%f|%e|%g|%.1f", 1.5, 2.25, 1e5, 1e-7, 12345.5).ToUtf8();
}

}  // namespace

// Values print and parse in the C locale whatever the process locale says.
TEST(NumberText, IndependentOfTheProcessLocale) {
  // The locale objects own the two facets and delete them, so the plain new needs no delete here.
  const std::locale oldGlobal = std::locale::global(
      std::locale(std::locale(std::locale::classic(), new CommaPunct), new CommaPunctW));
  // Copied into a string because a later setlocale call may overwrite the text the pointer refers
  // to.
  const std::string oldC = std::setlocale(LC_ALL, nullptr);
  const bool cLocaleSwitched = SwitchToCommaLocale();
  if (cLocaleSwitched) {
    char probe[32];
    std::snprintf(probe, sizeof probe, "%g", 1.5);
    EXPECT_STREQ(probe, "1,5");  // the C library now really writes a comma
  }

  EXPECT_EQ(Formatted(), ExpectedFormatted());
  EXPECT_EQ(NumberText::ToText(0.25), AString(L"0.25"));
  double v = 0;
  EXPECT_TRUE(NumberText::FromText(L"2.5", v));
  EXPECT_EQ(v, 2.5);
  EXPECT_FALSE(NumberText::FromText(L"2,5", v));
  // The value goes in as SI: 2.5e9 Hz is written as 2.50 GHz.
  EXPECT_EQ(Units::FloatToText(2.5e9, Units::kGigahertz, L"%4.2f", true), AString(L"2.50GHz"));
  Value value(0.0, Units::kMillimeter);
  EXPECT_TRUE(value.SetValueText(L"2.5"));
  // The text is taken in the value's own unit and stored in SI, so 2.5 mm becomes 0.0025.
  EXPECT_EQ(value.GetValue(), 0.0025);
  EXPECT_EQ(value.GetValueText(), AString(L"2.5mm"));
  long n = 0;
  EXPECT_TRUE(AString(L"12345").IsNumber(n));
  EXPECT_EQ(AString::Format(L"%d", 1234567), AString(L"1234567"));  // no grouping

  // The checks above are EXPECTs, which do not leave the test on failure, so these restoring lines
  // are reached.
  std::setlocale(LC_ALL, oldC.c_str());
  std::locale::global(oldGlobal);
  // GTEST_SKIP returns from the test, so it must come after the locales are restored.
  if (!cLocaleSwitched) GTEST_SKIP() << "no comma locale could be made; numpunct part ran";
}
