// Lines: line styles and dashes, strips stroked in pieces or filled as column spans, segments
// and loops, far points clipped edge by edge.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "kxvistools/raster/vgl_CairoFarClip.h"

using vgl_cairo::ClipSegment;
using vgl_cairo::IsNear;

namespace {

// Dash patterns of the nine line styles, in units of the line width.
struct Dashes {
  int n;
  double d[6];
};
const Dashes kStyles[9] = {
    {0, {}},                  // Solid
    {2, {1, 2}},              // Dot
    {2, {3, 3}},              // ShortDash
    {4, {1, 2, 3, 2}},        // DotShortDash
    {2, {6, 3}},              // Dash
    {4, {1, 2, 6, 2}},        // DotDash
    {4, {1, 2, 1, 5}},        // DotDot
    {6, {1, 2, 1, 2, 6, 2}},  // DotDotDash
    {2, {12, 4}},             // LongDash
};

}  // namespace

void vgl_CairoDrawFun::ApplyLineStyle() {
  const double w = CurrentLineWidth();
  cairo_set_line_width(m_cur, w);
  cairo_set_line_cap(m_cur, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(m_cur, CAIRO_LINE_JOIN_MITER);
  const Dashes& ds = kStyles[CurrentLineStyle()];
  double d[6];
  const double unit = w < 1.0 ? 1.0 : w;
  for (int k = 0; k < ds.n; ++k) d[k] = ds.d[k] * unit;
  cairo_set_dash(m_cur, d, ds.n, 0.0);
}

void vgl_CairoDrawFun::StrokeKind(int type, int npts, const Pt* p, const float* rgb) {
  bool near = true;
  for (int k = 0; k < npts && near; ++k) near = IsNear(p[k]);
  if (type == kLineSegments) {
    for (int k = 0; k + 1 < npts; k += 2) {
      Pt a = p[k], b = p[k + 1];
      if (!near && !ClipSegment(a, b)) continue;
      cairo_move_to(m_cur, a.x, a.y);
      cairo_line_to(m_cur, b.x, b.y);
    }
  } else {
    if (npts < 2) return;
    const float* c = rgb ? rgb : CurrentColor();
    if (near && type == kLineStrip && StrokesInPieces()) {
      // A long jagged strip costs cairo far more as one path than as many short ones, whose
      // outlines it rasterises one small area at a time. At each cut both pieces run on by half
      // the line width, so that the cut pixel is covered whole rather than twice by a half (a
      // seam); an opaque solid line then looks the same but for the shape of the joins there.
      SetSource(c, true);
      ApplyLineStyle();
      const double half = CurrentLineWidth() / 2.0;
      if (std::lround(CurrentLineWidth()) <= 1 && IsDenseStrip(npts, p)) {
        FillColumnSpans(npts, p);
        return;
      }
      auto beyond = [half](const Pt& from, const Pt& at) {
        const double dx = at.x - from.x, dy = at.y - from.y, len = std::hypot(dx, dy);
        return len > 0.0 ? Pt{at.x + dx * half / len, at.y + dy * half / len} : at;
      };
      for (int from = 0; from + 1 < npts; from += kStripPiece) {
        const int to = std::min(from + kStripPiece, npts - 1);
        const Pt a = from > 0 ? beyond(p[from + 1], p[from]) : p[from];
        const Pt b = to < npts - 1 ? beyond(p[to - 1], p[to]) : p[to];
        cairo_move_to(m_cur, a.x, a.y);
        for (int k = from + 1; k < to; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
        cairo_line_to(m_cur, b.x, b.y);
        cairo_stroke(m_cur);
      }
      return;
    }
    if (near) {
      cairo_move_to(m_cur, p[0].x, p[0].y);
      for (int k = 1; k < npts; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
      if (type == kLineLoop) cairo_close_path(m_cur);
    } else {
      // Far points: each edge clipped on its own.
      const int edges = type == kLineLoop ? npts : npts - 1;
      for (int k = 0; k < edges; ++k) {
        Pt a = p[k], b = p[(k + 1) % npts];
        if (!ClipSegment(a, b)) continue;
        cairo_move_to(m_cur, a.x, a.y);
        cairo_line_to(m_cur, b.x, b.y);
      }
    }
  }
  SetSource(rgb ? rgb : CurrentColor(), true);
  ApplyLineStyle();
  cairo_stroke(m_cur);
}

void vgl_CairoDrawFun::FillColumnSpans(int npts, const Pt* p) {
  // Lines run through pixel centres here: column c is x in [c - 0.5, c + 0.5], row r likewise.
  double xMin = p[0].x, xMax = p[0].x;
  for (int k = 1; k < npts; ++k) {
    xMin = std::min(xMin, p[k].x);
    xMax = std::max(xMax, p[k].x);
  }
  // A line reaches at most a pixel beyond the columns of its ends.
  const long first = std::lround(xMin) - 1, last = std::lround(xMax) + 1;
  std::vector<double> lo(static_cast<std::size_t>(last - first + 1), HUGE_VAL);
  std::vector<double> hi(lo.size(), -HUGE_VAL);
  auto widen = [&](long column, double from, double to) {
    if (column < first || column > last || !(from <= to)) return;
    const auto i = static_cast<std::size_t>(column - first);
    lo[i] = std::min(lo[i], from);
    hi[i] = std::max(hi[i], to);
  };
  // A point covers the pixel centres within half a pixel of it: in a column (x = c) less than
  // half a pixel away, the rows within the rest of that half pixel.
  auto point = [&](const Pt& at) {
    for (long c = std::lround(at.x) - 1; c <= std::lround(at.x) + 1; ++c) {
      const double dx = static_cast<double>(c) - at.x, reach = 0.25 - dx * dx;
      if (reach >= 0.0) widen(c, at.y - std::sqrt(reach), at.y + std::sqrt(reach));
    }
  };
  // The curve covers the pixel centres within half a pixel of it, as a line of one pixel
  // without antialiasing covers them: each line's square-ended band of one pixel, and each
  // point's disc where two lines meet. In a column (x = c) the band covers the rows between two
  // bounds, where both conditions, each linear in the row, hold.
  point(p[0]);
  for (int k = 0; k + 1 < npts; ++k) {
    const Pt& a = p[k];
    const Pt& b = p[k + 1];
    point(b);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    if (!(len > 0.0)) continue;
    const double ux = dx / len, uy = dy / len;
    const long c0 = std::lround(std::floor(std::min(a.x, b.x) - 0.5));
    const long c1 = std::lround(std::ceil(std::max(a.x, b.x) + 0.5));
    for (long c = std::max(c0, first); c <= std::min(c1, last); ++c) {
      const double cx = static_cast<double>(c) - a.x;
      double rLo = -HUGE_VAL, rHi = HUGE_VAL;
      // along(r) = cx * ux + (r - a.y) * uy in [0, len]; across(r) = cx * uy - (r - a.y) * ux
      // in [-0.5, 0.5].
      auto within = [&](double base, double slope, double from, double to) {
        if (slope == 0.0) {
          if (base < from || base > to) rLo = HUGE_VAL;
          return;
        }
        double r0 = a.y + (from - base) / slope, r1 = a.y + (to - base) / slope;
        if (r0 > r1) std::swap(r0, r1);
        rLo = std::max(rLo, r0);
        rHi = std::min(rHi, r1);
      };
      within(cx * ux, uy, 0.0, len);
      within(cx * uy, -ux, -0.5, 0.5);
      widen(c, rLo, rHi);
    }
  }
  cairo_new_path(m_cur);
  for (std::size_t c = 0; c < lo.size(); ++c) {
    if (lo[c] > hi[c]) continue;
    // The rows whose centres the column's part of the curve covers; where it covers none (it
    // stays inside one row), that row.
    double top = std::ceil(lo[c]) - 0.5, bottom = std::floor(hi[c]) + 0.5;
    if (top >= bottom) {
      top = std::floor((lo[c] + hi[c]) / 2.0 + 0.5) - 0.5;
      bottom = top + 1.0;
    }
    cairo_rectangle(m_cur, static_cast<double>(first + static_cast<long>(c)) - 0.5, top, 1.0,
                    bottom - top);
  }
  cairo_fill(m_cur);
}

bool vgl_CairoDrawFun::IsDenseStrip(int npts, const Pt* p) {
  double xMin = p[0].x, xMax = p[0].x;
  // A band runs one way across its columns; a strip that turns back (an arc) may pass a column
  // twice, and the column's span would fill the space between its passes.
  bool forward = true, backward = true;
  for (int k = 1; k < npts; ++k) {
    forward = forward && p[k].x >= xMax - 1.0;
    backward = backward && p[k].x <= xMin + 1.0;
    xMin = std::min(xMin, p[k].x);
    xMax = std::max(xMax, p[k].x);
  }
  return (forward || backward) && npts > kStripPiece && npts >= kDensePoints * (xMax - xMin + 1.0);
}

bool vgl_CairoDrawFun::StrokesInPieces() const {
  // Only where a piece cannot show: on the image (vector output keeps one path per strip), not
  // XOR (shared points would flip twice), solid (a dash pattern would restart at each cut) and
  // opaque (overlaps of pieces would blend twice).
  if (m_kind != Kind::Image || m_cur != m_cr) return false;
  if (kStyles[CurrentLineStyle()].n != 0) return false;
  return Mode(kModeLinePtTextTrans) == 0 || CurrentTrans() == 0.0f;
}

void vgl_CairoDrawFun::PolyLine(int type, int npts, const float x[][3]) {
  vgl_DrawFun::PolyLine(type, npts, x);
  std::vector<Pt> p;
  if (!ToCairo(npts, x, p) || !Begin(true)) return;
  StrokeKind(type, npts, p.data());
  End();
}

void vgl_CairoDrawFun::PolyLineDC(int type, int npts, const float x[3], const int dc[][3]) {
  vgl_DrawFun::PolyLineDC(type, npts, x, dc);
  std::vector<Pt> p;
  if (!OffsetsToCairo(npts, x, dc, p) || !Begin(true)) return;
  StrokeKind(type, npts, p.data());
  End();
}
