/*
 * Pins down the text that AString::Format yields for printf-style wide format strings. Larger
 * groups of conversions are tables of Case rows that pair a formatted result with the expected
 * text, and Check compares them row by row. A row is formatted while its table is being built, so
 * all conversions of a table have run before its first comparison. Checks on length, on side
 * effects or on string objects as arguments compare directly instead. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kxcore/string/AString.h"

namespace {

struct Case {
  AString got;
  const wchar_t* expected;
};

void Check(const std::vector<Case>& cases) {
  // EXPECT_EQ does not stop the loop, so one run reports every wrong row; the printed case number
  // is the row's position in its table, counted from 0.
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(cases[i].got, AString(cases[i].expected)) << "case " << i;
}

}  // namespace

// Length modifiers decide how much of an argument counts: %hd keeps 16 bits, so 70000 becomes
// 70000 - 65536 = 4464, and %u reads -1 as 2^32 - 1. A precision of 0 prints no digits at all for
// the value 0. The # prefix counts towards the width, so %#06x of 255 is "0x" plus "00ff", and a
// zero value gets no 0x.
TEST(Format, IntegersFlagsWidthsAndPrecisions) {
  Check({
      {AString::Format(L"%d", 42), L"42"},
      {AString::Format(L"%i", -42), L"-42"},
      {AString::Format(L"%5d|", -42), L"  -42|"},
      {AString::Format(L"%-5d|", 7), L"7    |"},
      {AString::Format(L"%05d", -42), L"-0042"},
      {AString::Format(L"%+d % d", 5, 5), L"+5  5"},
      {AString::Format(L"%.3d|%.0d|", 7, 0), L"007||"},
      {AString::Format(L"%08.3d", 7), L"     007"},  // a precision turns zero padding off
      {AString::Format(L"%u", -1), L"4294967295"},
      {AString::Format(L"%o %#o %#o", 8, 8, 0), L"10 010 0"},
      {AString::Format(L"%x %X %#x %#X", 255, 255, 255, 0), L"ff FF 0xff 0"},
      {AString::Format(L"%#06x", 255), L"0x00ff"},
      {AString::Format(L"%hd", 70000), L"4464"},
      {AString::Format(L"%ld", 123456789012L), L"123456789012"},
      {AString::Format(L"%lld %I64d", -(1LL << 40), 1LL << 40), L"-1099511627776 1099511627776"},
      {AString::Format(L"%zu %Iu", std::size_t{12}, std::size_t{13}), L"12 13"},
      {AString::Format(L"%d", std::numeric_limits<int>::min()), L"-2147483648"},
      {AString::Format(L"%%%u.%u", 8u, 6u), L"%8.6"},
      {AString::Format(L"%d,%d,%d,%d", 1, -2, 300, 4), L"1,-2,300,4"},
  });
}

// %s and %c take wide text, while %hs, %S, %hc and %C take narrow text, which is read as UTF-8:
// the bytes c3 a4 become one character. A width is only a minimum, so the 11 characters of
// "toolongtext" pass a width of 6 uncut, whereas a precision does cut. A negative '*' width means
// left alignment, and a null string pointer prints as "(null)".
TEST(Format, CharactersAndStrings) {
  Check({
      {AString::Format(L"%c%c", L'A', 0x3A9), L"A\u03A9"},
      {AString::Format(L"%3c|%-3c|", L'x', L'y'), L"  x|y  |"},
      {AString::Format(L"%hc%C", 'n', 'N'), L"nN"},
      {AString::Format(L"%s", L"wide \u00e4"), L"wide \u00e4"},
      {AString::Format(L"%ls", L"wide"), L"wide"},
      {AString::Format(L"%hs|%S", "narrow", "n\xc3\xa4"), L"narrow|n\u00e4"},
      {AString::Format(L"%6s|%-6s|", L"ab", L"ab"), L"    ab|ab    |"},
      {AString::Format(L"%.2s|%.2hs", L"abcdef", "abcdef"), L"ab|ab"},
      {AString::Format(L"%05s", L"ab"), L"000ab"},  // the host pads strings with zeros too
      {AString::Format(L"%s", static_cast<const wchar_t*>(nullptr)), L"(null)"},
      {AString::Format(L"%*s|%*s|", 5, L"ab", -5, L"ab"), L"   ab|ab   |"},
      // The table export's field: longer texts are written whole.
      {AString::Format(L"%s%s%*s", L"a", L"\t", 4, L"text"), L"a\ttext"},
      {AString::Format(L"%s%s%*s", L"", L"", 6, L"toolongtext"), L"toolongtext"},
      {AString::Format(L"%s: %s", L"Y1", L"v"), L"Y1: v"},
  });
}

// With its default precision of 6, %g changes to exponent form when the exponent is below -4 or at
// least 6: 0.0001 and 100000 stay plain, 0.00001 and 1000000 do not. Exponents have at least two
// digits and grow to three for 1e100. 2.675 gives 2.67 because the nearest double lies slightly
// below it.
TEST(Format, FloatingPointWithTwoDigitExponents) {
  // Infinity and NaN are padded with blanks even under the 0 flag, since "00inf" would not be a
  // number.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Check({
      {AString::Format(L"%g %g %g", 0.0001, 0.00001, 1e20), L"0.0001 1e-05 1e+20"},
      {AString::Format(L"%g %g %g", 123456789.0, 100000.0, 1000000.0), L"1.23457e+08 100000 1e+06"},
      {AString::Format(L"%g %g %g", 0.0, -0.0, 1e100), L"0 -0 1e+100"},
      {AString::Format(L"%G %G", 1e-10, 0.5), L"1E-10 0.5"},
      {AString::Format(L"%#g %#.0f", 1.0, 3.0), L"1.00000 3."},
      {AString::Format(L"%f %.2f %.0f", 3.14159, 2.675, 0.4), L"3.141590 2.67 0"},
      {AString::Format(L"%lf", 0.5), L"0.500000"},
      {AString::Format(L"%e %E", 12345.678, 0.000123), L"1.234568e+04 1.230000E-04"},
      {AString::Format(L"%.0e %e", 12345.0, 1e-300), L"1e+04 1.000000e-300"},
      {AString::Format(L"%8.3f|%-8.3f|%+.2f", -1.5, 1.5, 2.0), L"  -1.500|1.500   |+2.00"},
      {AString::Format(L"%010.3f %010.2E", -3.5, 12.5), L"-00003.500 001.25E+01"},
      {AString::Format(L"%4.2f %4.2E", 0.5, 0.5), L"0.50 5.00E-01"},
      {AString::Format(L"%.15g %.17g", 0.1, 0.1), L"0.1 0.10000000000000001"},
      {AString::Format(L"%.10G", 1.5e-7), L"1.5E-07"},
      {AString::Format(L"%*.10g|", 14, 1.0 / 3), L"  0.3333333333|"},
      {AString::Format(L"%.*f", 3, 1.0), L"1.000"},
      {AString::Format(L"%.*f", -1, 1.0), L"1.000000"},  // a negative '*' precision is none
      {AString::Format(L" x %g", 1000.0), L" x 1000"},
      {AString::Format(L"%f %g %E", inf, -inf, inf), L"inf -inf INF"},
      {AString::Format(L"%5.1f|%05g", nan, inf), L"  nan|  inf"},
  });
}

// A format that ends inside a conversion is copied as it stands. An unknown conversion must not
// use up an argument, or the %d after %y would miss its 3.
TEST(Format, EdgesOfTheFormatText) {
  Check({
      {AString::Format(L"100%%"), L"100%"},
      {AString::Format(L"abc%"), L"abc%"},
      {AString::Format(L"%5"), L"%5"},
      {AString::Format(L"%y|%d", 3), L"%y|3"},  // unknown conversion: copied, no argument
      {AString::Format(L"%p", reinterpret_cast<void*>(0x1234)), L"0000000000001234"},
      {AString::Format(L"no conversions"), L"no conversions"},
  });
  EXPECT_TRUE(AString::Format(nullptr).empty());
  // No fixed buffer: long results are whole.
  EXPECT_EQ(AString::Format(L"%5000s", L"x").size(), 5000u);
  // The digit 1, the point and 400 decimals make 402 characters.
  EXPECT_EQ(AString::Format(L"%.400f", 1.0).size(), 402u);
}

// %n prints nothing and stores nothing, but it still takes its argument; otherwise the %d after it
// would receive the pointer instead of 3.
TEST(Format, PercentNNeverWritesThroughItsArgument) {
  // A %n that did store would put 1 here, the count of characters before it, so 7 shows that the
  // variable was left alone.
  int n = 7;
  EXPECT_EQ(AString::Format(L"a%nb%d", &n, 3), AString(L"ab3"));
  EXPECT_EQ(n, 7);
}

TEST(Format, StringObjectsPassAsTheirText) {
  const AString name(L"Curve");
  const std::wstring suffix(L"1");
  const std::string narrow("n\xc3\xa4");
  // Passing string objects needs no call for their character pointer; the std::string goes with
  // %hs and is read as UTF-8.
  EXPECT_EQ(AString::Format(L"%s_%s|%hs", name, suffix, narrow), AString(L"Curve_1|n\u00e4"));
  // 0.75 is exact in binary, so this is a true tie, which rounds to the even digit 8.
  EXPECT_EQ(AString::Format(L"%.1f %d", 0.75f, true), AString(L"0.8 1"));  // promotions
}
