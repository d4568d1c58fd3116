#pragma once
// Measuring texts and fitting them into the space a drawing has: lines and words of a note,
// words wrapped to a pixel width, and the font scale at which a text or a block of lines fits a
// width or a box. One family works on a device context with a LOGFONT or a FontAttribute, the
// other on the 3D view library's font, whose lengths are device pixels at a float scale.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CDC;
class FontAttribute;
class VKIFont;

namespace TextUtils {

// Fitting never goes below this scale.
inline constexpr float kMinFontScale = 0.1f;
// Rounds of shrinking the font in GetFontScaleToFitWidth.
inline constexpr int kMaxFitWidthRounds = 10;

// The rectangle's width is the width to wrap at; it receives the wrapped text's size. Answers
// the text's height.
PLOT_API int CalcWrappedTextRect(CDC* dc, RECT& rect, const AString& text);
// Every occurrence of the pattern replaced, left to right; the search goes on after each
// inserted replacement. An empty pattern changes nothing.
PLOT_API AString ReplaceAll(const AString& text, const AString& pattern,
                            const AString& replacement);
// Line breaks of every platform split lines, empty lines kept (a final break starts no line);
// tabs become blanks.
PLOT_API void SplitLines(const AString& text, std::vector<AString>& lines);
PLOT_API HDC GetSafeHdc(CDC* dc);
PLOT_API int GetLineHeight(CDC& dc);
PLOT_API int GetLineHeight(const FontAttribute& font, CDC& dc);
PLOT_API int GetAverageCharWidth(CDC& dc);
PLOT_API int GetAverageCharWidth(const FontAttribute& font, CDC& dc);
PLOT_API void GetTextExtent(CDC& dc, const AString& text, int& width, int& height);
PLOT_API void GetTextExtent(const FontAttribute& font, CDC& dc, const AString& text, int& width,
                            int& height);
PLOT_API void MeasureText(int& width, int& height, const AString& text, const VKIFont& font,
                          double scale);
// The factor by which the font's height shrinks until the text fits the width; 1 for the
// font's default height (0).
PLOT_API double GetFontScaleToFitWidth(CDC& dc, const LOGFONTA& font, const AString& text,
                                       int maxWidth);
PLOT_API float GetFontScaleToFitLength(const VKIFont& font, const AString& text, int maxWidth,
                                       float maxScale);
PLOT_API float GetFontScaleToFitLines(const VKIFont& font, const std::vector<AString>& lines,
                                      int maxWidth, float maxScale);
PLOT_API float GetFontScaleToFitBox(const VKIFont& font, const std::vector<AString>& lines,
                                    int fitInWidth, int fitInHeight);
// Appends the words of the text as lines of at most maxLineLength characters; a longer word
// forms its own line.
PLOT_API void WrapTextByLength(const AString& text, int maxLineLength, std::vector<AString>& lines);
// Appends the words as lines at most maxLinePixWidth wide; a blank counts one pixel. No words
// append one empty line (an empty paragraph).
PLOT_API void WrapWordsByPixelWidth(std::vector<AString>& lines, const std::vector<AString>& words,
                                    int maxLinePixWidth, const VKIFont& font, float fntScale);

}  // namespace TextUtils
