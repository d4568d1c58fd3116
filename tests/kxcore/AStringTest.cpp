#include "kxcore/string/AString.h"

#include <gtest/gtest.h>

TEST(AString, Utf8RoundTripAndInvalidBytes) {
  AString s(L"Gr\u00fc\u00dfe \u03a9 \U0001F600");
  EXPECT_EQ(AString::FromUtf8(s.ToUtf8()), s);
  EXPECT_EQ(AString::FromUtf8("a\xff" "b"), AString(L"a\uFFFD" L"b"));
  EXPECT_EQ(AString::FromUtf8("\xe2\x82"), AString(L"\uFFFD\uFFFD"));
}

TEST(AString, CompareNoCaseOrdersIndependentlyOfCase) {
  EXPECT_EQ(AString(L"AxisY1").CompareNoCase(L"axisy1"), 0);
  EXPECT_LT(AString(L"abc").CompareNoCase(L"ABD"), 0);
  EXPECT_GT(AString(L"abcd").CompareNoCase(L"ABC"), 0);
}

TEST(AString, TokenizeAndTrim) {
  std::vector<AString> parts;
  AString(L"a b  c").TokenizeString(L" ", parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[2], AString(L"c"));
  parts.clear();
  AString(L"a\n\nb").TokenizeString(L"\n", parts, true);
  EXPECT_EQ(parts.size(), 3u);
  EXPECT_EQ(AString(L" \t x y \n").Trim(), AString(L"x y"));
}

TEST(AString, IsNumber) {
  struct Case { const wchar_t* text; int base; bool expected; };
  const Case cases[] = {
      {L"42", 10, true}, {L" -7 ", 10, true}, {L"4.2", 10, false}, {L"", 10, false},
      {L"ff", 16, true}, {L"fg", 16, false}, {L"1.5e-3", 0, true}, {L"1e", 0, false},
      {L".5", 0, true}, {L"-", 10, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AString(c.text).IsNumber(c.base), c.expected) << c.text;
}
