// Measuring and fitting text: lines and words, wrapping, and font scales, on the deterministic
// test metric (every character half the font's height wide).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextUtils.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/font/VKIFont.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "mfc/gdi/CDC.h"
#include "plot/FontAttribute.h"
#include "support/ProcessStateTest.h"

namespace {

LOGFONTA Font(LONG height) {
  LOGFONTA lf = FontAttribute::GetDefaultLogFont();
  lf.lfHeight = height;
  return lf;
}

std::vector<std::wstring> Texts(const std::vector<AString>& lines) {
  std::vector<std::wstring> out;
  for (const AString& line : lines) out.push_back(line.str());
  return out;
}

class TextUtilsTest : public ProcessStateTest {
 protected:
  void SetUp() override {
    ProcessStateTest::SetUp();
    ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
  }
  // 20 pixels high, 10 pixels per character.
  const VKIFont m_font{Font(-20), nullptr, true, &VKIFontMetrics::Test()};
  CDC m_dc;
};

TEST_F(TextUtilsTest, ReplaceAllEndsAndContinuesAfterTheReplacement) {
  struct Case {
    const wchar_t* text;
    const wchar_t* pattern;
    const wchar_t* replacement;
    const wchar_t* expected;
  };
  const Case cases[] = {
      {L"a", L"a", L"aa", L"aa"},   // the replacement holds the pattern
      {L"abc", L"", L"x", L"abc"},  // an empty pattern changes nothing
      {L"x\r\ny\r\n", L"\r\n", L"\n", L"x\ny\n"},
      {L"aaaa", L"aa", L"a", L"aa"},  // no match across an inserted text
      {L"none", L"z", L"y", L"none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::wstring(c.expected),
              TextUtils::ReplaceAll(c.text, c.pattern, c.replacement).str())
        << c.text;
}

TEST_F(TextUtilsTest, SplitLinesTakesEveryLineBreakKeepsEmptyLinesAndTurnsTabsIntoBlanks) {
  struct Case {
    const wchar_t* text;
    std::vector<std::wstring> lines;
  };
  const Case cases[] = {
      {L"a\r\nb\rc\td", {L"a", L"b", L"c d"}},
      {L"a\n\nb", {L"a", L"", L"b"}},
      {L"a\r\n\r\n\r\nb", {L"a", L"", L"", L"b"}},
      {L"a\r\rb", {L"a", L"", L"b"}},
      {L"\na", {L"", L"a"}},
      {L"a\n", {L"a"}},  // the break that ends the text starts no line
      {L"a\n\n", {L"a", L""}},
      {L"\n", {L""}},
      {L"", {}},
  };
  for (const Case& c : cases) {
    std::vector<AString> lines{L"kept"};
    TextUtils::SplitLines(c.text, lines);
    std::vector<std::wstring> expected{L"kept"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_EQ(expected, Texts(lines)) << c.text;
  }
}

TEST_F(TextUtilsTest, WrapTextByLengthAppendsLinesOfWholeWords) {
  std::vector<AString> lines{L"kept"};
  TextUtils::WrapTextByLength(L"ab cd ef", 5, lines);
  EXPECT_EQ((std::vector<std::wstring>{L"kept", L"ab cd", L"ef"}), Texts(lines));
  lines.clear();
  TextUtils::WrapTextByLength(L"abcdefgh ij", 5, lines);
  EXPECT_EQ((std::vector<std::wstring>{L"abcdefgh", L"ij"}), Texts(lines));
  lines.clear();
  TextUtils::WrapTextByLength(L"", 5, lines);
  EXPECT_TRUE(lines.empty());
  TextUtils::WrapTextByLength(L"ab", 0, lines);
  EXPECT_TRUE(diag::AssertSink::Has("maxLineLength > 0"));
}

TEST_F(TextUtilsTest, WrapWordsByPixelWidthCountsOnePixelPerBlank) {
  const std::vector<AString> words{L"ab", L"cd", L"ef"};
  std::vector<AString> lines;
  // "ab cd" is 20 + 1 + 20 pixels.
  TextUtils::WrapWordsByPixelWidth(lines, words, 41, m_font, 1.0f);
  EXPECT_EQ((std::vector<std::wstring>{L"ab cd", L"ef"}), Texts(lines));
  lines.clear();
  TextUtils::WrapWordsByPixelWidth(lines, words, 40, m_font, 1.0f);
  EXPECT_EQ((std::vector<std::wstring>{L"ab", L"cd", L"ef"}), Texts(lines));
  TextUtils::WrapWordsByPixelWidth(lines, words, 40, m_font, 0.1f);
  EXPECT_TRUE(diag::AssertSink::Has("fntScale > 0.1f"));
}

// Paragraph after paragraph, as a note lays its text out: an empty paragraph is an empty line
// and the lines before it stay.
TEST_F(TextUtilsTest, WrapWordsByPixelWidthAppendsEachParagraphsLines) {
  struct Case {
    std::vector<std::vector<AString>> paragraphs;
    std::vector<std::wstring> lines;
  };
  const Case cases[] = {
      {{{L"a"}, {}, {L"b"}}, {L"a", L"", L"b"}},
      {{{L"ab", L"cd", L"ef"}, {}, {}, {L"g"}}, {L"ab", L"cd", L"ef", L"", L"", L"g"}},
      {{{}, {L"a"}}, {L"", L"a"}},
      {{{L"a"}, {}}, {L"a", L""}},
      {{{}}, {L""}},
  };
  for (const Case& c : cases) {
    std::vector<AString> lines;
    for (const std::vector<AString>& words : c.paragraphs)
      TextUtils::WrapWordsByPixelWidth(lines, words, 40, m_font, 1.0f);
    EXPECT_EQ(c.lines, Texts(lines)) << c.lines.size() << " lines";
  }
}

TEST_F(TextUtilsTest, FontScaleToFitLength) {
  // Empty text: the maximum scale.
  EXPECT_FLOAT_EQ(0.8f, TextUtils::GetFontScaleToFitLength(m_font, L"", 10, 0.8f));
  // Fits below the width at the maximum scale.
  EXPECT_FLOAT_EQ(0.5f, TextUtils::GetFontScaleToFitLength(m_font, L"abc", 16, 0.5f));
  // 30 pixels at 0.71 truncate to exactly the width 21: that does not fit.
  EXPECT_FLOAT_EQ(0.7f, TextUtils::GetFontScaleToFitLength(m_font, L"abc", 21, 0.71f));
  // Never below 0.1.
  const AString longText(1000, L'x');
  EXPECT_FLOAT_EQ(0.1f, TextUtils::GetFontScaleToFitLength(m_font, longText, 100, 1.0f));
  TextUtils::GetFontScaleToFitLength(m_font, L"a", 100, 1.5f);
  EXPECT_TRUE(diag::AssertSink::Has("maxScale <= 1.0f"));
}

TEST_F(TextUtilsTest, FontScaleToFitLinesAndBox) {
  const std::vector<AString> lines{L"ab", L"abcdefgh", L"a", L"abc"};
  // The widest line (80 pixels) decides.
  EXPECT_FLOAT_EQ(0.5f, TextUtils::GetFontScaleToFitLines(m_font, lines, 40, 1.0f));
  EXPECT_FLOAT_EQ(0.9f, TextUtils::GetFontScaleToFitLines(m_font, {}, 40, 0.9f));
  // Four lines in 40 pixels: 10 pixels per 20-pixel line, so the height scale is 0.5.
  EXPECT_FLOAT_EQ(0.5f, TextUtils::GetFontScaleToFitBox(m_font, lines, 1000, 40));
  EXPECT_FLOAT_EQ(0.25f, TextUtils::GetFontScaleToFitBox(m_font, lines, 20, 40));
  EXPECT_FLOAT_EQ(1.0f, TextUtils::GetFontScaleToFitBox(m_font, lines, 1000, 1000));
  EXPECT_FLOAT_EQ(1.0f, TextUtils::GetFontScaleToFitBox(m_font, {}, 10, 10));
  TextUtils::GetFontScaleToFitBox(m_font, lines, -1, 10);
  EXPECT_TRUE(diag::AssertSink::Has("fitInWidth >= 0"));
}

TEST_F(TextUtilsTest, FontScaleToFitWidthShrinksTheWin32Font) {
  // 20-pixel cells, 10 pixels per character: "abcd" is 40 wide.
  EXPECT_DOUBLE_EQ(1.0, TextUtils::GetFontScaleToFitWidth(m_dc, Font(-20), L"abcd", 40));
  // The font's default height (0) answers 1.
  EXPECT_DOUBLE_EQ(1.0, TextUtils::GetFontScaleToFitWidth(m_dc, Font(0), L"abcdefgh", 5));
  // d = 20 * (40 - 20) / 40 = 10: the height goes from 20 to 10 and the text fits.
  EXPECT_DOUBLE_EQ(0.5, TextUtils::GetFontScaleToFitWidth(m_dc, Font(20), L"abcd", 20));
  EXPECT_DOUBLE_EQ(0.5, TextUtils::GetFontScaleToFitWidth(m_dc, Font(-20), L"abcd", 20));
  // A width it can never reach: stops after its rounds with the last height.
  EXPECT_DOUBLE_EQ(0.05, TextUtils::GetFontScaleToFitWidth(m_dc, Font(-20), L"abcd", 1));
}

TEST_F(TextUtilsTest, DeviceContextMeasuresWithTheAttributesFont) {
  const FontAttribute font(Font(-20));
  EXPECT_EQ(16, TextUtils::GetLineHeight(m_dc));
  EXPECT_EQ(20, TextUtils::GetLineHeight(font, m_dc));
  EXPECT_EQ(10, TextUtils::GetAverageCharWidth(font, m_dc));
  // The previous font is back.
  EXPECT_EQ(8, TextUtils::GetAverageCharWidth(m_dc));
  int width = 0;
  int height = 0;
  TextUtils::GetTextExtent(font, m_dc, L"abc", width, height);
  EXPECT_EQ(30, width);
  EXPECT_EQ(20, height);
  // Default 16-pixel cells: "aaa bbb" wraps into two lines at 40 pixels.
  RECT rect{5, 0, 45, 0};
  EXPECT_EQ(32, TextUtils::CalcWrappedTextRect(&m_dc, rect, L"aaa bbb"));
  EXPECT_EQ(29, rect.right);
  EXPECT_EQ(32, rect.bottom);
  // No context: no metrics.
  RECT none{0, 0, 40, 0};
  EXPECT_EQ(0, TextUtils::CalcWrappedTextRect(nullptr, none, L"aaa"));
  EXPECT_EQ(nullptr, TextUtils::GetSafeHdc(nullptr));
}

TEST_F(TextUtilsTest, MeasureTextGivesTheBoxOfTheLibraryFont) {
  int width = 0;
  int height = 0;
  TextUtils::MeasureText(width, height, L"abcd", m_font, 0.5);
  EXPECT_EQ(20, width);
  EXPECT_EQ(10, height);
}

}  // namespace
