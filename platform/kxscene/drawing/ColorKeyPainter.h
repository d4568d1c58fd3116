#pragma once
// What the view draws for a colour key, and the drawing itself, on any device (screen, vector
// picture, printer page).
//
// The key fills the library's levels and colour map (SetupLevelsAndColorMap). The bar holds one
// cell per colour of the map, the first at the bottom. With n levels and c colours, level i
// (1..n) is labelled at the height (i - (n + 1 - c) / 2) / c of the bar (clamped to the bar):
// on the edge between two cells when there is one colour more than levels (bands between
// levels), in the middle of cell i when there are as many. At most GetNumLabels labels are
// shown: every level when there are no more levels than that, else every k-th level from the
// first, k = ceil(n / count).
//
// A label is the level value followed by the key's unit text, trailing blanks removed. The
// labels are written as an axis writes its ticks: with the digits that tell neighbouring
// levels apart and read each back within a hundredth of the smallest difference of levels
// (more, up to four, where they show a level exactly), in the decimal form
// unless the exponent form ("1.5e+03") is shorter. A single label has GetLabelPrecision digits
// after the point (0 to 10) and an exponent on a logarithmic key, for values of a million or
// more, or for those too small to show a digit. The title is shown above the bar when ShowTitle.
// The fonts are the key's GetFonts, else Arial of 9 points (title) and 8 points (labels), at 96
// pixels per inch.
#include <array>
#include <vector>

#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class IColorKey;
class IDraw3DDevice;

class ColorKeyPainter {
 public:
  struct Label {
    float value = 0.0f;
    float position = 0.0f;  // 0 the bottom of the bar, 1 its top
    AString text;
  };
  struct Content {
    bool showTitle = false;
    AString title;
    LOGFONTA titleFont;
    LOGFONTA labelFont;
    std::vector<std::array<float, 3>> colors;  // the cells, bottom first
    std::vector<Label> labels;
  };

  static Content Gather(IColorKey& key);
  static AString FormatLabel(double value, int precision, bool logScale, const AString& unit);
  // The labels of the levels shown, as an axis labels its ticks: neighbours told apart in the
  // shorter of the decimal and the exponent form, each reading back to its level within a
  // hundredth of the smallest difference, exactly where at most four more digits show it;
  // FormatLabel's texts for a single level or values it cannot compare.
  static std::vector<AString> FormatLabels(const std::vector<double>& values, int precision,
                                           bool logScale, const AString& unit);
  // Draws the key in a rectangle of device pixels (y up, so top > bottom).
  static void Draw(IColorKey& key, const RECT& rect, IDraw3DDevice* device);
};
