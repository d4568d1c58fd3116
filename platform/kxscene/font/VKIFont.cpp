/*
 * Turns a LOGFONT into a text style with its ascent and descent once, in the constructor, and
 * derives each later measure from these by multiplying with the caller's scale. Rectangle forms go
 * through Place and point forms through PointOrigin, and ToRect rounds the resulting boxes to
 * pixels. Measuring, drawing and ink share these steps, so a change to the placement in one form
 * must be made in its counterparts too.
 */
#include "kxscene/font/VKIFont.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "kxcore/string/AString.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"

namespace {

constexpr double kDefaultHeight = 16.0;

// A zero, negative, infinite or NaN scale becomes 0, so measures shrink to nothing and no NaN
// reaches the casts to long in ToRect.
double Scale(float s) { return (s > 0.0f && std::isfinite(s)) ? s : 0.0; }

}  // namespace

// The metric source is picked here and kept by pointer, not owned: it must outlive the font, and a
// later SetCurrent does not affect fonts already made.
VKIFont::VKIFont(const LOGFONTA& lf, const IDraw3DDevice* device, bool pixelUnits,
                 const VKIFontMetrics* metrics)
    : m_metrics(metrics ? metrics : &VKIFontMetrics::Current()), m_pixelUnits(pixelUnits) {
  for (int k = 0; k < LF_FACESIZE - 1 && lf.lfFaceName[k]; ++k) m_style.face[k] = lf.lfFaceName[k];
  m_style.weight = lf.lfWeight > 0 ? lf.lfWeight : 400;
  m_style.italic = lf.lfItalic != 0;
  m_style.underline = lf.lfUnderline != 0;
  m_style.strikeOut = lf.lfStrikeOut != 0;
  double devScale = device ? device->GetScaleFactor() : 1.0;
  // Negating the comparison catches NaN as well, which fails every ordering test.
  if (!(devScale > 0.0) || !std::isfinite(devScale)) devScale = 1.0;

  double em = lf.lfHeight == 0 ? kDefaultHeight : std::abs(static_cast<double>(lf.lfHeight));
  if (lf.lfHeight > 0) {
    // A cell height: find the em size whose ascent + descent is that height.
    m_style.size = 100.0f;
    // Extents are taken to grow in proportion to the size, so one measurement at 100 is enough: if
    // ascent and descent add up to 120 there, a cell height of 24 gives an em of 24 * 100 / 120 =
    // 20.
    double a = 0.0, d = 0.0;
    m_metrics->GetExtents(m_style, a, d);
    if (a + d > 0.0) em = em * 100.0 / (a + d);
  }
  m_style.size = static_cast<float>(em * devScale);
  // Measured after the final size is set, replacing the trial size of 100. The extents therefore
  // include the device scale already, and callers apply only their own.
  m_metrics->GetExtents(m_style, m_ascent, m_descent);
}

vgl_TextStyle VKIFont::GetStyle(float scale) const {
  vgl_TextStyle s = m_style;
  s.size = static_cast<float>(m_style.size * Scale(scale));
  return s;
}

// Measures at scale 1 and multiplies, so a text's length stays strictly proportional to the scale.
float VKIFont::GetLength(const AString& text, float scale) const {
  if (text.empty()) return 0.0f;
  return static_cast<float>(m_metrics->GetAdvance(m_style, text.ToUtf8()) * Scale(scale));
}

float VKIFont::GetCharHeight(float scale) const {
  return static_cast<float>((m_ascent + m_descent) * Scale(scale));
}

float VKIFont::GetCharWidthA(float scale) const {
  return static_cast<float>(m_metrics->GetAdvance(m_style, "0") * Scale(scale));
}

// The tolerance absorbs rounding noise: a right edge of 12.0000000001 stays 12 where a plain ceil
// would give 13, while 12.3 still becomes 13.
RECT VKIFont::ToRect(double left, double bottom, double right, double top) {
  RECT r;
  // Whole pixels that cover the box; exact sizes stay exact.
  r.left = static_cast<long>(std::floor(left + 1e-9));
  r.bottom = static_cast<long>(std::floor(bottom + 1e-9));
  r.right = static_cast<long>(std::ceil(right - 1e-9));
  r.top = static_cast<long>(std::ceil(top - 1e-9));
  return r;
}

// Accepts a rectangle whose top and bottom are swapped. A text larger than the rectangle is not
// clipped: height 20 centred in 0..10 gets bottom -5. Unknown alignment values act as left and
// top.
VKIFont::Box VKIFont::Place(double width, double height, const RECT& rect, int vertAlign,
                            int horizAlign) const {
  const double lo = static_cast<double>(rect.bottom < rect.top ? rect.bottom : rect.top);
  const double hi = static_cast<double>(rect.bottom < rect.top ? rect.top : rect.bottom);
  Box b{static_cast<double>(rect.left), 0.0, width, height};
  if (horizAlign == kAlignHCenter)
    b.left = (static_cast<double>(rect.left) + static_cast<double>(rect.right) - width) / 2.0;
  else if (horizAlign == kAlignRight)
    b.left = static_cast<double>(rect.right) - width;
  if (vertAlign == kAlignVCenter)
    b.bottom = (lo + hi - height) / 2.0;
  else if (vertAlign == kAlignBottom)
    b.bottom = lo;
  else
    b.bottom = hi - height;
  return b;
}

RECT VKIFont::Measure(const AString& text, const RECT& rect, int vertAlign, int horizAlign,
                      float scale) const {
  const Box b = Place(GetLength(text, scale), GetCharHeight(scale), rect, vertAlign, horizAlign);
  return ToRect(b.left, b.bottom, b.left + b.width, b.bottom + b.height);
}

RECT VKIFont::Measure(const AString& text, long x, long y, float scale, int direction) const {
  const double w = GetLength(text, scale), h = GetCharHeight(scale);
  const double px = static_cast<double>(x), py = static_cast<double>(y);
  // The box turns about (x, y): with w 40 and h 10 at (100, 50), kDirUp covers x 90..100 and y
  // 50..90. The mask wraps other values, so 5 acts as 1.
  switch (direction & 3) {
    case kDirUp:
      return ToRect(px - h, py, px, py + w);
    case kDirLeft:
      return ToRect(px - w, py - h, px, py);
    case kDirDown:
      return ToRect(px, py - w, px + h, py);
    default:
      return ToRect(px, py, px + w, py + h);
  }
}

int VKIFont::Draw(const AString& text, const RECT& rect, float depth, int vertAlign, int horizAlign,
                  vgl_DrawFun* df, float scale, RECT* drawn) const {
  const Box b = Place(GetLength(text, scale), GetCharHeight(scale), rect, vertAlign, horizAlign);
  const RECT r = ToRect(b.left, b.bottom, b.left + b.width, b.bottom + b.height);
  if (drawn) *drawn = r;
  if (df && !text.empty()) {
    // The draw function is given the baseline's start, so the box's bottom is raised by the
    // descent. The unrounded box is used, which keeps the rounding of r out of the text's
    // position.
    const float at[3] = {static_cast<float>(b.left),
                         static_cast<float>(b.bottom + m_descent * Scale(scale)), depth};
    df->Text(at, text.ToUtf8().c_str(), GetStyle(scale));
  }
  return static_cast<int>(r.top - r.bottom);
}

// The box is computed even without a draw function or text, so a null df merely measures.
RECT VKIFont::Draw(const AString& text, long x, long y, float depth, int direction, vgl_DrawFun* df,
                   float scale) const {
  const RECT r = Measure(text, x, y, scale, direction);
  if (df && !text.empty()) {
    double ax = 0.0, ay = 0.0;
    PointOrigin(x, y, scale, direction, ax, ay);
    vgl_TextStyle s = GetStyle(scale);
    s.angle = 90.0f * static_cast<float>(direction & 3);
    const float at[3] = {static_cast<float>(ax), static_cast<float>(ay), depth};
    df->Text(at, text.ToUtf8().c_str(), s);
  }
  return r;
}

// Turns the descent offset (0, d) with the text: kDirUp gives (-d, 0), kDirLeft (0, -d), kDirDown
// (d, 0). This keeps the baseline inside the box that Measure gives for the same direction.
void VKIFont::PointOrigin(long x, long y, float scale, int direction, double& ax,
                          double& ay) const {
  const double d = m_descent * Scale(scale);
  const double px = static_cast<double>(x), py = static_cast<double>(y);
  ax = px, ay = py + d;  // the baseline's start: the lower-left corner lifted by d
  switch (direction & 3) {
    case kDirUp:
      ax = px - d;
      ay = py;
      break;
    case kDirLeft:
      ax = px;
      ay = py - d;
      break;
    case kDirDown:
      ax = px + d;
      ay = py;
      break;
    default:
      break;
  }
}

RECT VKIFont::InkAt(const AString& text, double ax, double ay, const vgl_TextStyle& style,
                    const RECT& box) const {
  // Tested before the metric source is asked, so an empty text has no ink even where the source
  // would fall back to the box.
  if (text.empty()) return RECT{0, 0, 0, 0};
  // The rasteriser's rows run down from the top: y negated keeps each pixel's place, as the
  // picture's height is whole pixels.
  long left = 0, top = 0, right = 0, bottom = 0;
  if (!m_metrics->GetInk(style, text.ToUtf8(), ax, -ay, left, top, right, bottom)) return box;
  if (right <= left || bottom <= top) return RECT{0, 0, 0, 0};
  // Negating swaps the vertical order back: rows -12 to -4 become top 12 and bottom 4.
  return RECT{left, -top, right, -bottom};  // y up: the top is the larger
}

RECT VKIFont::Ink(const AString& text, const RECT& rect, int vertAlign, int horizAlign,
                  float scale) const {
  const Box b = Place(GetLength(text, scale), GetCharHeight(scale), rect, vertAlign, horizAlign);
  const RECT box = ToRect(b.left, b.bottom, b.left + b.width, b.bottom + b.height);
  // Drawn from where Draw draws it, as float coordinates.
  const double ax = static_cast<float>(b.left);
  const double ay = static_cast<float>(b.bottom + m_descent * Scale(scale));
  return InkAt(text, ax, ay, GetStyle(scale), box);
}

RECT VKIFont::Ink(const AString& text, long x, long y, float scale, int direction) const {
  double ax = 0.0, ay = 0.0;
  PointOrigin(x, y, scale, direction, ax, ay);
  vgl_TextStyle s = GetStyle(scale);
  // The angle must equal the one Draw sets, since the ink is measured on the turned text.
  s.angle = 90.0f * static_cast<float>(direction & 3);
  return InkAt(text, static_cast<float>(ax), static_cast<float>(ay), s,
               Measure(text, x, y, scale, direction));
}
