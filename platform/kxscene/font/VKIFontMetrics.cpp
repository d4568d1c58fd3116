/*
 * Provides the font measures behind a replaceable process-wide source: a null pointer stands for
 * the real metrics, which ask the text rasteriser, while the test metrics compute theirs from the
 * style's size alone.
 */
#include "kxscene/font/VKIFontMetrics.h"

#include "kxvistools/draw/vgl_DrawFun.h"
#include "kxvistools/raster/vgl_CairoText.h"

namespace {

const VKIFontMetrics* g_current = nullptr;

}  // namespace

const VKIFontMetrics& VKIFontMetrics::Real() {
  static const VKIRealFontMetrics real;
  return real;
}

const VKIFontMetrics& VKIFontMetrics::Test() {
  static const VKITestFontMetrics test;
  return test;
}

const VKIFontMetrics& VKIFontMetrics::Current() { return g_current ? *g_current : Real(); }
// Keeps only the address, so the object must stay alive until another is selected or Reset is
// called.
void VKIFontMetrics::SetCurrent(const VKIFontMetrics& metrics) { g_current = &metrics; }
void VKIFontMetrics::Reset() { g_current = nullptr; }

// Leaves the four outputs untouched; callers must check the result before reading them.
bool VKIFontMetrics::GetInk(const vgl_TextStyle&, const std::string&, double, double, long&, long&,
                            long&, long&) const {
  return false;
}

void VKITestFontMetrics::GetExtents(const vgl_TextStyle& style, double& ascent,
                                    double& descent) const {
  ascent = style.size * kAscent;
  // Taken as the remainder so that both add up to the size: 10 gives 8 and 2.
  descent = style.size - ascent;
}

double VKITestFontMetrics::GetAdvance(const vgl_TextStyle& style, const std::string& utf8) const {
  long n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: a two-byte letter counts
  // once, advancing 5 pixels at size 10.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;  // count code points, not bytes
  return static_cast<double>(n) * style.size * kAdvance;
}

void VKIRealFontMetrics::GetExtents(const vgl_TextStyle& style, double& ascent,
                                    double& descent) const {
  vgl_TextMetrics m;
  // Ascent and descent belong to the font, so an empty text suffices.
  vgl_MeasureText(style, "", m);
  ascent = m.ascent;
  descent = m.descent;
}

double VKIRealFontMetrics::GetAdvance(const vgl_TextStyle& style, const std::string& utf8) const {
  vgl_TextMetrics m;
  vgl_MeasureText(style, utf8.c_str(), m);
  return m.advance;
}

bool VKIRealFontMetrics::GetInk(const vgl_TextStyle& style, const std::string& utf8, double x,
                                double y, long& left, long& top, long& right, long& bottom) const {
  vgl_TextInk(style, utf8.c_str(), x, y, left, top, right, bottom);
  return true;
}
