/*
 * Measures text, breaks it into lines and finds the font scale at which it fits a width or a box.
 * One group of functions works on a device context through GDI, the other on a VKIFont that
 * measures at a given scale. The overloads that take a FontAttribute put that font into the
 * context and leave the work to the overload without one. The fitting functions build on each
 * other: box, then lines, then a single text.
 */
#include "engine/TextUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kxcore/diag/Assert.h"
#include "kxface/gdi/FontContext.h"
#include "kxface/gdi/TextExtent.h"
#include "kxscene/font/VKIFont.h"
#include "mfc/gdi/CDC.h"
#include "mfc/gdi/GdiFunctions.h"
#include "plot/FontAttribute.h"
#include "win32/WinGdi.h"

namespace TextUtils {

namespace {
constexpr UINT kWrappedTextFormat = DT_CALCRECT | DT_WORDBREAK;  // 1040
}  // namespace

// The caller sets the rectangle's left and right, which give the width to wrap at. Nothing is
// painted; DrawTextW adjusts the rectangle to the text and returns its height.
int CalcWrappedTextRect(CDC* dc, RECT& rect, const AString& text) {
  return DrawTextW(GetSafeHdc(dc), text.c_str(), static_cast<int>(text.size()), &rect,
                   kWrappedTextFormat);
}

AString ReplaceAll(const AString& text, const AString& pattern, const AString& replacement) {
  std::wstring out = text.str();
  const std::wstring& from = pattern.str();
  // An empty pattern would match at every position and the loop would not end.
  if (from.empty()) return text;
  std::size_t pos = 0;
  while ((pos = out.find(from, pos)) != std::wstring::npos) {
    out.replace(pos, from.size(), replacement.str());
    // The search goes on behind the inserted text, so a replacement that contains the pattern is
    // not replaced again: "a" to "aa" ends.
    pos += replacement.size();
  }
  return AString(out);
}

void SplitLines(const AString& text, std::vector<AString>& lines) {
  // Pairs must go first; otherwise "\r\n" would turn into two breaks and add a blank line.
  AString s = ReplaceAll(text, L"\r\n", L"\n");
  s = ReplaceAll(s, L"\r", L"\n");
  s = ReplaceAll(s, L"\t", L" ");
  // Every line is kept, an empty one too (a blank line between paragraphs is part of the text);
  // the break that ends the text starts no line of its own.
  if (s.IsEmpty()) return;
  if (s.str().ends_with(L'\n')) s = s.Left(s.size() - 1);
  s.TokenizeString(L"\n", lines, true);
}

HDC GetSafeHdc(CDC* dc) { return dc ? dc->GetSafeHdc() : nullptr; }

// Uses the font now selected in the context and includes the leading between lines; 0 when the
// metrics cannot be read.
int GetLineHeight(CDC& dc) {
  TEXTMETRICA tm;
  if (!GetTextMetricsA(dc.GetSafeHdc(), &tm)) return 0;
  return static_cast<int>(tm.tmHeight + tm.tmExternalLeading);
}

int GetLineHeight(const FontAttribute& font, CDC& dc) {
  FontContext selected(font.GetLogFont(), &dc);
  return GetLineHeight(dc);
}

int GetAverageCharWidth(CDC& dc) {
  TEXTMETRICA tm;
  if (!GetTextMetricsA(dc.GetSafeHdc(), &tm)) return 0;
  return static_cast<int>(tm.tmAveCharWidth);
}

int GetAverageCharWidth(const FontAttribute& font, CDC& dc) {
  FontContext selected(font.GetLogFont(), &dc);
  return GetAverageCharWidth(dc);
}

void GetTextExtent(CDC& dc, const AString& text, int& width, int& height) {
  SIZE size{0, 0};
  i18n::ACharGetTextExtentPoint32(dc.GetSafeHdc(), text.c_str(), static_cast<int>(text.size()),
                                  &size);
  width = static_cast<int>(size.cx);
  height = static_cast<int>(size.cy);
}

void GetTextExtent(const FontAttribute& font, CDC& dc, const AString& text, int& width,
                   int& height) {
  FontContext selected(font.GetLogFont(), &dc);
  GetTextExtent(dc, text, width, height);
}

void MeasureText(int& width, int& height, const AString& text, const VKIFont& font, double scale) {
  // The anchor 100, 100 drops out, as only differences of the edges are used.
  const RECT r = font.Measure(text, 100, 100, static_cast<float>(scale), VKIFont::kDirRight);
  width = static_cast<int>(std::abs(r.right - r.left));
  height = static_cast<int>(std::abs(r.bottom - r.top));
}

// Shrinks the height step by step and measures again, because glyph widths do not follow the
// height exactly. Ten characters measuring 200 by 20 against a maximum of 150 give d = 5, so a
// height of -20 becomes -15 and, if that fits, the result is 0.75. After kMaxFitWidthRounds it
// stops, fitting or not.
double GetFontScaleToFitWidth(CDC& dc, const LOGFONTA& font, const AString& text, int maxWidth) {
  // The font's default height scales by nothing.
  if (font.lfHeight == 0) return 1.0;
  LOGFONTA working;
  FontAttribute::CopyLogFont(working, font);
  const double n = static_cast<double>(text.size());
  for (int round = 0; round < kMaxFitWidthRounds; ++round) {
    SIZE size{0, 0};
    {
      FontContext selected(working, &dc);
      i18n::ACharGetTextExtentPoint32(dc.GetSafeHdc(), text.c_str(), static_cast<int>(text.size()),
                                      &size);
    }
    if (size.cx <= maxWidth) break;
    const double cx = static_cast<double>(size.cx);
    const double cy = static_cast<double>(size.cy);
    const auto d = static_cast<LONG>(cy * n / cx * (cx - maxWidth) / n);
    // A LOGFONT height may be negative (character height) or positive (cell height); either way
    // the step goes towards zero.
    if (working.lfHeight < 0)
      working.lfHeight += d;
    else
      working.lfHeight -= d;
  }
  return static_cast<double>(working.lfHeight) / static_cast<double>(font.lfHeight);
}

float GetFontScaleToFitLength(const VKIFont& font, const AString& text, int maxWidth,
                              float maxScale) {
  KX_ASSERT(maxScale <= 1.0f);
  const float length = font.GetLength(text, 1.0f);
  if (length == 0.0f) return maxScale;
  if (static_cast<int>(length * maxScale) < maxWidth) return maxScale;
  // A length of 200 in a width of 150 gives 0.75. The lower limit below is applied last, so very
  // long text can stay wider than maxWidth.
  float s = static_cast<float>(maxWidth) / length;
  s = std::min(s, maxScale);
  if (s < kMinFontScale) s = kMinFontScale;
  return s;
}

float GetFontScaleToFitLines(const VKIFont& font, const std::vector<AString>& lines, int maxWidth,
                             float maxScale) {
  KX_ASSERT(maxScale <= 1.0f);
  // Starting from maxScale keeps the result at or below it, even where the lower limit lifts a
  // single line's scale above it.
  float r = maxScale;
  for (const AString& line : lines)
    r = std::min(r, GetFontScaleToFitLength(font, line, maxWidth, maxScale));
  return r;
}

float GetFontScaleToFitBox(const VKIFont& font, const std::vector<AString>& lines, int fitInWidth,
                           int fitInHeight) {
  KX_ASSERT(fitInWidth >= 0);
  KX_ASSERT(fitInHeight >= 0);
  if (lines.empty()) return 1.0f;
  // Whole pixels per line: a height of 50 for 4 lines gives 12, and with a character height of 16
  // the scale is 0.75 before the widths are considered.
  const unsigned perLine = static_cast<unsigned>(fitInHeight) / lines.size();
  const float charHeight = font.GetCharHeight(1.0f);
  float heightScale = 1.0f;
  if (static_cast<float>(perLine) < charHeight)
    heightScale = static_cast<float>(perLine) / charHeight;
  return GetFontScaleToFitLines(font, lines, fitInWidth, heightScale);
}

void WrapTextByLength(const AString& text, int maxLineLength, std::vector<AString>& lines) {
  KX_ASSERT(maxLineLength > 0);
  std::vector<AString> words;
  text.TokenizeString(L" ", words, false);
  if (words.empty()) return;
  std::wstring line = words.front().str();
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::wstring& word = words[i].str();
    // The 1 is the joining space: with a limit of 10, "hello" and "world" need 11 and are split. A
    // single word over the limit stays whole on its own line.
    if (static_cast<long>(word.size() + line.size() + 1) > maxLineLength) {
      lines.emplace_back(line);
      line = word;
    } else {
      line += L' ';
      line += word;
    }
  }
  if (!line.empty()) lines.emplace_back(line);
}

void WrapWordsByPixelWidth(std::vector<AString>& lines, const std::vector<AString>& words,
                           int maxLinePixWidth, const VKIFont& font, float fntScale) {
  KX_ASSERT(maxLinePixWidth > 0);
  KX_ASSERT(fntScale > 0.1f);
  if (words.empty()) {
    // A paragraph without words is an empty line; what the vector holds is kept.
    lines.emplace_back();
    return;
  }
  std::wstring line = words.front().str();
  float width = font.GetLength(words.front(), fntScale);
  for (std::size_t i = 1; i < words.size(); ++i) {
    // The joining space counts as one pixel: a line of 60 and a word of 39 just fit into 100.
    const float add = font.GetLength(words[i], fntScale) + 1.0f;
    if (width + add > static_cast<float>(maxLinePixWidth)) {
      lines.emplace_back(line);
      line = words[i].str();
      width = font.GetLength(words[i], fntScale);
    } else {
      line += L' ';
      line += words[i].str();
      width += add;
    }
  }
  // The loop stores a line only when the next word starts another, so the last one is still
  // pending here.
  if (!line.empty()) lines.emplace_back(line);
}

}  // namespace TextUtils
