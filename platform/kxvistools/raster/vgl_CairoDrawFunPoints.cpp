// Points: squares on an image; on a vector page, queued and written as squares, or as one
// image of their region when there are many. Images made pixel by pixel.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "kxvistools/raster/vgl_CairoFarClip.h"

using vgl_cairo::IsNear;

void vgl_CairoDrawFun::PolyPoint(int npts, const float x[][3]) {
  vgl_DrawFun::PolyPoint(npts, x);
  if (npts <= 0 || !x || m_finished) return;
  if (Mode(kModeXOR) == 0) {
    QueuePoints(npts, x);
    if (m_kind == Kind::Image && m_pointRuns.size() >= kImagePointRuns) DrawQueuedPoints();
    return;
  }
  if (!Begin(true)) return;
  const double s = CurrentPointSize();
  for (int k = 0; k < npts; ++k) {
    Pt p;
    if (ToCairo(x[k], p) && IsNear(p)) cairo_rectangle(m_cur, p.x - s / 2, p.y - s / 2, s, s);
  }
  SetSource(CurrentColor(), true);
  cairo_fill(m_cur);
  End();
}

void vgl_CairoDrawFun::QueuePoints(int npts, const float x[][3]) {
  // The clip Begin(true) sets: the viewport with the column and row beyond its far edges, the
  // points then drawn half a pixel right and up (through pixel centres).
  const int* vp = Viewport();
  const double clip[4] = {static_cast<double>(vp[0]),
                          static_cast<double>(m_height - (vp[1] + vp[3]) - 1),
                          static_cast<double>(vp[2] + 1), static_cast<double>(vp[3] + 1)};
  if (!m_pointRuns.empty() && !std::equal(clip, clip + 4, m_pointClip)) DrawQueuedPoints();
  std::copy(clip, clip + 4, m_pointClip);
  const double s = CurrentPointSize();
  const std::size_t before = m_queuedPoints.size();
  for (int k = 0; k < npts; ++k) {
    Pt p;
    if (!ToCairo(x[k], p) || !IsNear(p)) continue;
    const double cx = p.x + 0.5, cy = p.y - 0.5;
    if (cx + s / 2 <= clip[0] || cx - s / 2 >= clip[0] + clip[2] || cy + s / 2 <= clip[1] ||
        cy - s / 2 >= clip[1] + clip[3])
      continue;
    m_queuedPoints.push_back(p);
  }
  if (m_queuedPoints.size() == before) return;
  PointRun run{.end = m_queuedPoints.size(), .size = s};
  const float* c = CurrentColor();
  const double alpha = Mode(kModeLinePtTextTrans) != 0 ? 1.0 - CurrentTrans() : 1.0;
  run.rgba[0] = c[0];
  run.rgba[1] = c[1];
  run.rgba[2] = c[2];
  run.rgba[3] = alpha;
  m_pointRuns.push_back(run);
}

void vgl_CairoDrawFun::FillPointRuns(cairo_t* cr) const {
  std::size_t from = 0;
  for (const PointRun& run : m_pointRuns) {
    cairo_save(cr);
    cairo_rectangle(cr, m_pointClip[0], m_pointClip[1], m_pointClip[2], m_pointClip[3]);
    cairo_clip(cr);
    cairo_translate(cr, 0.5, -0.5);
    for (std::size_t k = from; k < run.end; ++k) {
      const Pt& p = m_queuedPoints[k];
      cairo_rectangle(cr, p.x - run.size / 2, p.y - run.size / 2, run.size, run.size);
    }
    cairo_set_source_rgba(cr, run.rgba[0], run.rgba[1], run.rgba[2], run.rgba[3]);
    cairo_fill(cr);
    cairo_restore(cr);
    from = run.end;
  }
}

void vgl_CairoDrawFun::DrawQueuedPoints() {
  if (m_pointRuns.empty()) return;
  if (m_kind == Kind::Image) {
    // Each call's squares filled on their own, in order, as the call alone fills them; the
    // clip, the same for them all, is set once.
    cairo_save(m_cr);
    cairo_rectangle(m_cr, m_pointClip[0], m_pointClip[1], m_pointClip[2], m_pointClip[3]);
    cairo_clip(m_cr);
    cairo_translate(m_cr, 0.5, -0.5);
    std::size_t from = 0;
    for (const PointRun& run : m_pointRuns) {
      for (std::size_t k = from; k < run.end; ++k) {
        const Pt& p = m_queuedPoints[k];
        cairo_rectangle(m_cr, p.x - run.size / 2, p.y - run.size / 2, run.size, run.size);
      }
      cairo_set_source_rgba(m_cr, run.rgba[0], run.rgba[1], run.rgba[2], run.rgba[3]);
      cairo_fill(m_cr);
      from = run.end;
    }
    cairo_restore(m_cr);
  } else if (m_queuedPoints.size() <= kPointsAsImage) {
    FillPointRuns(m_cr);
  } else {
    // The whole pixels the squares reach inside the clip and the page.
    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    std::size_t from = 0;
    for (const PointRun& run : m_pointRuns) {
      for (std::size_t k = from; k < run.end; ++k) {
        const Pt& p = m_queuedPoints[k];
        x0 = std::min(x0, p.x + 0.5 - run.size / 2);
        x1 = std::max(x1, p.x + 0.5 + run.size / 2);
        y0 = std::min(y0, p.y - 0.5 - run.size / 2);
        y1 = std::max(y1, p.y - 0.5 + run.size / 2);
      }
      from = run.end;
    }
    const long left = std::max(0L, std::lround(std::floor(std::max(x0, m_pointClip[0]))));
    const long top = std::max(0L, std::lround(std::floor(std::max(y0, m_pointClip[1]))));
    const long right =
        std::min(static_cast<long>(m_width),
                 std::lround(std::ceil(std::min(x1, m_pointClip[0] + m_pointClip[2]))));
    const long bottom =
        std::min(static_cast<long>(m_height),
                 std::lround(std::ceil(std::min(y1, m_pointClip[1] + m_pointClip[3]))));
    if (right > left && bottom > top) {
      const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
      cairo_surface_t* cloud = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
      cairo_t* cc = cairo_create(cloud);
      cairo_translate(cc, static_cast<double>(-left), static_cast<double>(-top));
      FillPointRuns(cc);
      cairo_destroy(cc);
      cairo_save(m_cr);
      cairo_set_source_surface(m_cr, cloud, static_cast<double>(left), static_cast<double>(top));
      cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_NEAREST);
      cairo_rectangle(m_cr, static_cast<double>(left), static_cast<double>(top), w, h);
      cairo_fill(m_cr);
      cairo_restore(m_cr);
      cairo_surface_destroy(cloud);
    }
  }
  m_queuedPoints.clear();
  m_pointRuns.clear();
}

void vgl_CairoDrawFun::Image(int x, int y, int width, int height, const std::uint32_t* pixels) {
  vgl_DrawFun::Image(x, y, width, height, pixels);
  if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide || !pixels ||
      m_finished)
    return;
  // No side is longer than kMaxImageSide: with a corner that far out, it lies off any surface.
  const Pt corner{.x = static_cast<double>(x), .y = static_cast<double>(y)};
  const Pt far{.x = corner.x + width, .y = corner.y + height};
  if (!IsNear(corner) || !IsNear(far)) return;
  // An image surface draws the pixels at once, from where they are; a vector page may hold on
  // to the image until the page is written, so it gets a copy cairo owns.
  cairo_surface_t* image = nullptr;
  if (m_kind == Kind::Image) {
    image = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32,
        width, height, width * static_cast<int>(sizeof(std::uint32_t)));
  } else {
    image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(image) == CAIRO_STATUS_SUCCESS) {
      cairo_surface_flush(image);
      unsigned char* to = cairo_image_surface_get_data(image);
      const int stride = cairo_image_surface_get_stride(image);
      const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
      for (int row = 0; row < height; ++row)
        std::memcpy(to + static_cast<std::ptrdiff_t>(row) * stride,
                    pixels + static_cast<std::ptrdiff_t>(row) * width, rowBytes);
      cairo_surface_mark_dirty(image);
    }
  }
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  // The clip of points, then back to whole pixels: window pixel (x, y) is column x and row
  // height - 1 - y of the surface.
  if (Begin(true)) {
    cairo_translate(m_cur, -0.5, 0.5);
    const double left = x, top = static_cast<double>(m_height) - y - height;
    cairo_set_source_surface(m_cur, image, left, top);
    cairo_pattern_set_filter(cairo_get_source(m_cur), CAIRO_FILTER_NEAREST);
    cairo_rectangle(m_cur, left, top, width, height);
    cairo_fill(m_cur);
    End();
  }
  // Nothing may reach the caller's pixels once this returns.
  if (m_kind == Kind::Image) cairo_surface_finish(image);
  cairo_surface_destroy(image);
}
