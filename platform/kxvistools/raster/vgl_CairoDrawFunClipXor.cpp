// The frame of every primitive: the viewport clip, its colour source, and XOR drawing into a
// mask then applied to the pixels (of the image, or of a vector page's raster copy).
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "kxvistools/raster/vgl_CairoDrawFun.h"

namespace {

std::uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<std::uint8_t>(std::lround(v * 255.0f));
}

}  // namespace

bool vgl_CairoDrawFun::Begin(bool lineLike) {
  if (m_finished) return false;
  DrawQueuedPoints();
  const int* vp = Viewport();
  const bool xorMode = Mode(kModeXOR) != 0;
  if (xorMode) {
    // Feedback drawn on the shown buffer (rubber bands, tracker outlines, drag labels) belongs
    // to the screen, not to pictures and printed pages.
    if (m_kind != Kind::Image && Mode(kModeFrontBuffer) != 0) return false;
    m_xorMask = cairo_image_surface_create(CAIRO_FORMAT_A8, m_width, m_height);
    m_xorCr = cairo_create(m_xorMask);
    cairo_set_antialias(m_xorCr, CAIRO_ANTIALIAS_NONE);
    m_cur = m_xorCr;
  } else {
    m_cur = m_cr;
  }
  cairo_save(m_cur);
  // Lines and points run through pixel centres, as on the screen: window place w is pixel w, so
  // the viewport's far edges (x = vp[0] + vp[2], y = vp[1] + vp[3]) are the centres of the column
  // and row just beyond the filled area, as its near edges are the centres of its first column
  // and row. Their clip takes in that column and row: a curve along the top or right edge of its
  // grid is drawn there, as one along the bottom or left edge is.
  const int reach = lineLike ? 1 : 0;
  cairo_rectangle(m_cur, vp[0], m_height - (vp[1] + vp[3]) - reach, vp[2] + reach, vp[3] + reach);
  cairo_clip(m_cur);
  if (lineLike) cairo_translate(m_cur, 0.5, -0.5);
  return true;
}

void vgl_CairoDrawFun::End() {
  cairo_restore(m_cur);
  if (m_cur == m_xorCr) {
    // XOR works on pixels: on the image itself, or on the page's raster copy, whose changed
    // region then goes into the picture as an image of that region only.
    cairo_surface_t* target = m_kind == Kind::Image ? m_surface : m_shadow;
    cairo_surface_flush(m_xorMask);
    cairo_surface_flush(target);
    const float* c = CurrentColor();
    const std::uint32_t bits = (static_cast<std::uint32_t>(ToByte(c[0])) << 16) |
                               (static_cast<std::uint32_t>(ToByte(c[1])) << 8) | ToByte(c[2]);
    const unsigned char* mask = cairo_image_surface_get_data(m_xorMask);
    const int mstride = cairo_image_surface_get_stride(m_xorMask);
    unsigned char* img = cairo_image_surface_get_data(target);
    const int istride = cairo_image_surface_get_stride(target);
    int x0 = m_width, y0 = m_height, x1 = -1, y1 = -1;  // the changed region
    for (int row = 0; row < m_height; ++row) {
      const unsigned char* m = mask + static_cast<long>(row) * mstride;
      auto* px = reinterpret_cast<std::uint32_t*>(img + static_cast<long>(row) * istride);
      // Feedback covers little of the surface: untouched runs of the mask are skipped a word at
      // a time.
      for (int x = 0; x < m_width; ++x) {
        if ((x & 7) == 0 && x + 8 <= m_width) {
          std::uint64_t word = 0;
          std::memcpy(&word, m + x, sizeof word);
          if (word == 0) {
            x += 7;
            continue;
          }
        }
        if (!m[x]) continue;
        px[x] ^= bits;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, row);
        y1 = std::max(y1, row);
      }
    }
    cairo_surface_mark_dirty(target);
    if (target == m_shadow && x1 >= x0) PaintShadowRegion(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    cairo_destroy(m_xorCr);
    cairo_surface_destroy(m_xorMask);
    m_xorCr = nullptr;
    m_xorMask = nullptr;
  }
  m_cur = nullptr;
}

void vgl_CairoDrawFun::PaintShadowRegion(int x, int y, int w, int h) {
  // A copy of the region, so that later changes of the raster page do not reach the picture.
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* pc = cairo_create(part);
  cairo_set_source_surface(pc, m_shadow, -x, -y);
  cairo_set_operator(pc, CAIRO_OPERATOR_SOURCE);
  cairo_paint(pc);
  cairo_destroy(pc);
  // Straight into the picture: the raster page holds these pixels already.
  cairo_t* vc = cairo_create(m_vector);
  cairo_set_source_surface(vc, part, x, y);
  cairo_pattern_set_filter(cairo_get_source(vc), CAIRO_FILTER_NEAREST);
  cairo_rectangle(vc, x, y, w, h);
  cairo_fill(vc);
  cairo_destroy(vc);
  cairo_surface_destroy(part);
}

void vgl_CairoDrawFun::SetSource(const float rgb[3], bool lineLike) {
  if (m_cur == m_xorCr) {
    cairo_set_source_rgba(m_cur, 1, 1, 1, 1);
    return;
  }
  const bool trans = !lineLike || Mode(kModeLinePtTextTrans) != 0;
  const double alpha = trans ? 1.0 - CurrentTrans() : 1.0;
  cairo_set_source_rgba(m_cur, rgb[0], rgb[1], rgb[2], alpha);
}
