/*
 * Pins down how wide strings are converted to and from UTF-8, compared without case, split,
 * trimmed, parsed as numbers and changed in case. Most tests build a string from a literal and
 * compare one result, with tables where many inputs share a rule. Two rules run through them: a
 * refused number leaves the caller's variable alone, and letter case follows Unicode rather than
 * the process locale. The locale is state shared by the whole process, so the test that changes it
 * puts the old one back after each round.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "kxcore/string/AString.h"

TEST(AString, Utf8RoundTripAndInvalidBytes) {
  AString s(L"Gr\u00fc\u00dfe \u03a9 \U0001F600");
  EXPECT_EQ(AString::FromUtf8(s.ToUtf8()), s);
  // The byte 0xff cannot occur in UTF-8 and becomes one U+FFFD. The literal is split because "b"
  // is a hex digit and would otherwise be read as part of the escape.
  EXPECT_EQ(AString::FromUtf8("a\xff"
                              "b"),
            AString(L"a\uFFFD"
                    L"b"));
  // A three-byte character cut after two bytes gives one replacement for each byte left, not one
  // for the whole piece.
  EXPECT_EQ(AString::FromUtf8("\xe2\x82"), AString(L"\uFFFD\uFFFD"));
}

TEST(AString, CompareNoCaseOrdersIndependentlyOfCase) {
  EXPECT_EQ(AString(L"AxisY1").CompareNoCase(L"axisy1"), 0);
  // Compared by plain character codes this would come out the other way, since "a" (97) is above
  // "A" (65).
  EXPECT_LT(AString(L"abc").CompareNoCase(L"ABD"), 0);
  EXPECT_GT(AString(L"abcd").CompareNoCase(L"ABC"), 0);
}

TEST(AString, TokenizeAndTrim) {
  std::vector<AString> parts;
  AString(L"a b  c").TokenizeString(L" ", parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[2], AString(L"c"));
  parts.clear();
  // The last argument keeps empty tokens, so the doubled line end yields "a", an empty string and
  // "b". Without it, the doubled blank above yields three parts, not four.
  AString(L"a\n\nb").TokenizeString(L"\n", parts, true);
  EXPECT_EQ(parts.size(), 3u);
  EXPECT_EQ(AString(L" \t x y \n").Trim(), AString(L"x y"));
}

TEST(AString, IsNumber) {
  struct Case {
    const wchar_t* text;
    // Base 0 also takes real numbers: "1.5e-3" passes with 0, while "4.2" fails with 10.
    int base;
    bool expected;
  };
  const Case cases[] = {
      {L"42", 10, true}, {L" -7 ", 10, true}, {L"4.2", 10, false},  {L"", 10, false},
      {L"ff", 16, true}, {L"fg", 16, false},  {L"1.5e-3", 0, true}, {L"1e", 0, false},
      {L".5", 0, true},  {L"-", 10, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AString(c.text).IsNumber(c.base), c.expected) << c.text;
}

TEST(AString, IsNumberGivesTheNumber) {
  struct Case {
    const wchar_t* text;
    int base;
    bool ok;
    long value;
  };
  // The smallest long is written as a subtraction because the minus sign is not part of a C++
  // literal, and 9223372036854775808 alone does not fit a long.
  const Case cases[] = {
      {L"42", 10, true, 42},
      {L" -7 ", 10, true, -7},
      {L"+8", 10, true, 8},
      {L"ff", 16, true, 255},
      {L"9223372036854775807", 10, true, 9223372036854775807L},
      {L"-9223372036854775808", 10, true, -9223372036854775807L - 1},
      {L"9223372036854775808", 10, false, 0},  // does not fit: refused, not wrapped
      {L"4.2", 10, false, 0},
      {L"12a", 10, false, 0},
      {L"", 10, false, 0},
  };
  for (const auto& c : cases) {
    // A start value that no case yields shows that a refused text leaves the variable untouched.
    long v = 1234;
    EXPECT_EQ(AString(c.text).IsNumber(v, c.base), c.ok) << AString(c.text).ToUtf8();
    EXPECT_EQ(v, c.ok ? c.value : 1234) << AString(c.text).ToUtf8();
  }
  double d = 0;
  EXPECT_TRUE(AString(L" 1.5e-3 ").IsNumber(d));
  EXPECT_EQ(d, 1.5e-3);
  EXPECT_FALSE(AString(L"1e").IsNumber(d));
  EXPECT_FALSE(AString(L"inf").IsNumber(d));
  EXPECT_EQ(d, 1.5e-3);
}

TEST(AString, MakeNumberString) {
  EXPECT_EQ(i18n::MakeNumberString(45100), AString(L"45100"));
  EXPECT_EQ(i18n::MakeNumberString(-3), AString(L"-3"));
}

// Unicode simple case mapping, whatever the process locale says.
TEST(AString, CaseFoldingFollowsUnicodeInEveryProcessLocale) {
  struct Case {
    const wchar_t* a;
    const wchar_t* b;
    bool same;
  };
  const Case cases[] = {
      {L"\u0130", L"i", true},   // capital I with dot: its lower case is i
      {L"\u0131", L"i", false},  // dotless i is a letter of its own
      {L"\u0131", L"I", false},
      {L"\u0130", L"\u0131", false},
      {L"\u0386\u038f", L"\u03ac\u03ce", true},  // Greek with tonos
      {L"\u0388\u0389\u038a", L"\u03ad\u03ae\u03af", true},
      {L"\u0490", L"\u0491", true},  // Ukrainian ghe with upturn
  };
  for (const char* locale : {"C", "C.UTF-8"}) {
    // Copied into a string because a later setlocale call may overwrite the text the returned
    // pointer refers to.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, locale), nullptr) << locale;
    for (const Case& c : cases) {
      EXPECT_EQ(AString(c.a).CompareNoCase(c.b) == 0, c.same)
          << locale << ": " << AString(c.a).ToUtf8() << " vs " << AString(c.b).ToUtf8();
      EXPECT_EQ(AString(c.b).CompareNoCase(c.a) == 0, c.same) << locale;
    }
    AString upper(L"\u03ac\u03ce \u0491 i \u0131");
    // Upper case maps dotless i to I, yet the table above says the two do not match without case.
    // Comparing by upper-case forms would therefore give a wrong answer here.
    EXPECT_EQ(upper.MakeUpper(), AString(L"\u0386\u038f \u0490 I I")) << locale;
    AString lower(L"\u0386\u038f \u0490 \u0130");
    EXPECT_EQ(lower.MakeLower(), AString(L"\u03ac\u03ce \u0491 i")) << locale;
    std::setlocale(LC_ALL, saved.c_str());
  }
}

TEST(AString, CaseFoldingBeyondAsciiIgnoresTheProcessLocale) {
  // The "C" locale's towlower leaves these alone; names must still match.
  EXPECT_EQ(AString(L"\u00c4rger").CompareNoCase(L"\u00e4RGER"), 0);
  EXPECT_EQ(AString(L"\u0141\u00d3D\u0179").CompareNoCase(L"\u0142\u00f3d\u017a"), 0);
  EXPECT_EQ(AString(L"\u0394\u0418").CompareNoCase(L"\u03b4\u0438"), 0);
  // The two signs are 0x20 apart, just like the Latin-1 letter pairs around them, so a rule that
  // only adds 0x20 would match them.
  EXPECT_NE(AString(L"\u00d7").CompareNoCase(L"\u00f7"), 0);  // multiplication vs division sign
  AString upper(L"stra\u00dfe \u00e9t\u00e9 \u0444");
  // Sharp s has no upper case of one character in the simple mapping, so it stays and the length
  // does not change.
  EXPECT_EQ(upper.MakeUpper(), AString(L"STRA\u00dfE \u00c9T\u00c9 \u0424"));
}
