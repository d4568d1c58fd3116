// Polygons: filled in a colour or a stipple, outlined, or blended between corner colours
// (linear gradients and colour meshes); far corners clipped.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "kxvistools/draw/vgl_Bitmap.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "kxvistools/raster/vgl_CairoFarClip.h"

using vgl_cairo::ClipPolygon;
using vgl_cairo::IsNear;

// Fills the closed path through p in the context that Begin has prepared; a null rgb means the
// current colour. Both DrawPolygon and PolygonColor's unblended fill end here, and the caller owns
// the matching End.
void vgl_CairoDrawFun::FillOrOutline(int npts, const Pt* p, const float* rgb) {
  if (npts < 2) return;
  bool near = true;
  for (int k = 0; k < npts && near; ++k) near = IsNear(p[k]);
  std::vector<Pt> clipped;
  if (!near) {
    // The clipped corners replace p and npts, so the vector is declared outside this block to
    // outlive the path building below. Fewer than three corners left enclose no area.
    clipped = ClipPolygon(p, npts);
    if (clipped.size() < 3) return;
    p = clipped.data();
    npts = static_cast<int>(clipped.size());
  }
  cairo_move_to(m_cur, p[0].x, p[0].y);
  for (int k = 1; k < npts; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
  cairo_close_path(m_cur);
  const vgl_Bitmap* bm = SelectedBitmap();
  // On the XOR context a selected bitmap is passed over and the polygon gets the plain fill at the
  // end.
  if (bm && m_cur != m_xorCr) {
    // A stipple: a repeating cell in the colour where the pattern's bits are on and clear
    // elsewhere, filled as a source. (A repeating mask would do on images, but PDF output
    // writes it as one cell at the page origin.)
    const float* c = rgb ? rgb : CurrentColor();
    const double alpha = 1.0 - CurrentTrans();
    auto premultiplied = [alpha](float v) {
      return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * alpha * 255.0));
    };
    // ARGB32 pixels carry colour already multiplied by alpha, and the clamp keeps each channel
    // from exceeding it. With a transparency of 0.5 and colour (1, 0.5, 0), alpha gives 128, red
    // 128, green 64 and blue 0, so the pixel is 0x80804000.
    const std::uint32_t on = static_cast<std::uint32_t>(std::lround(alpha * 255.0)) << 24 |
                             premultiplied(c[0]) << 16 | premultiplied(c[1]) << 8 |
                             premultiplied(c[2]);
    cairo_surface_t* cell =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, vgl_Bitmap::kSize, vgl_Bitmap::kSize);
    cairo_surface_flush(cell);
    unsigned char* d = cairo_image_surface_get_data(cell);
    const int stride = cairo_image_surface_get_stride(cell);
    for (int y = 0; y < vgl_Bitmap::kSize; ++y) {
      // The stride is in bytes and may exceed the row's pixels, so the row is found on the byte
      // pointer before the cast.
      auto* px = reinterpret_cast<std::uint32_t*>(d + y * stride);
      for (int x = 0; x < vgl_Bitmap::kSize; ++x) px[x] = bm->IsOn(x, y) ? on : 0u;
    }
    // Cairo must be told of pixels written behind its back, just as the flush had to come before
    // them.
    cairo_surface_mark_dirty(cell);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(cell);
    // The cell repeats from the user-space origin, not from the polygon, so the stipples of
    // adjoining polygons line up under one transformation.
    cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
    cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
    cairo_set_source(m_cur, pat);
    cairo_fill(m_cur);
    cairo_pattern_destroy(pat);
    cairo_surface_destroy(cell);
    return;
  }
  SetSource(rgb ? rgb : CurrentColor(), false);
  cairo_fill(m_cur);
}

void vgl_CairoDrawFun::Polygon(int type, int npts, const float x[][3], int vtflag,
                               const float vt[][3]) {
  vgl_DrawFun::Polygon(type, npts, x, vtflag, vt);
  std::vector<Pt> p;
  if (ToCairo(npts, x, p)) DrawPolygon(npts, p.data());
}

// Polygon and PolygonDC meet here once their corners are converted. Mode value 1 outlines and any
// other fills; Begin gets the same choice, and End is owed only when Begin succeeds.
void vgl_CairoDrawFun::DrawPolygon(int npts, const Pt* p) {
  const bool outline = Mode(kModePolygon) == 1;
  if (!Begin(outline)) return;
  if (outline)
    StrokeKind(kLineLoop, npts, p);
  else
    FillOrOutline(npts, p);
  End();
}

void vgl_CairoDrawFun::PolygonColor(int type, int npts, const float x[][3], const float c[][3],
                                    int vtflag, const float vt[][3]) {
  vgl_DrawFun::PolygonColor(type, npts, x, c, vtflag, vt);
  std::vector<Pt> p;
  if (npts < 3 || !c || !ToCairo(npts, x, p)) return;
  const bool outline = Mode(kModePolygon) == 1;
  if (!Begin(outline)) return;
  bool near = true;
  for (int k = 0; k < npts && near; ++k) near = IsNear(p[k]);
  // Clipping yields bare points with no colours to match c, which is why far corners rule out a
  // blend.
  if (outline || !near || m_cur == m_xorCr) {
    // Outlined, or with far corners: no blend, in the first corner's colour (XOR: the
    // current colour).
    const float* rgb = m_cur == m_xorCr ? nullptr : c[0];
    if (outline)
      StrokeKind(kLineLoop, npts, p.data(), rgb);
    else
      FillOrOutline(npts, p.data(), rgb);
    End();
    return;
  }
  const double alpha = 1.0 - CurrentTrans();
  cairo_move_to(m_cur, p[0].x, p[0].y);
  for (int k = 1; k < npts; ++k) cairo_line_to(m_cur, p[k].x, p[k].y);
  cairo_close_path(m_cur);
  // A two-colour rectangle is a linear gradient, which pictures keep as vectors.
  auto same = [&](int a, int b) {
    return c[a][0] == c[b][0] && c[a][1] == c[b][1] && c[a][2] == c[b][2];
  };
  // Each side, including the closing one from corner 3 to 0, must be exactly horizontal or
  // vertical.
  auto axisRect = [&] {
    for (int k = 0; k < 4; ++k) {
      const Pt& a = p[k];
      const Pt& b = p[(k + 1) % 4];
      if (a.x != b.x && a.y != b.y) return false;
    }
    return true;
  };
  // The count is tested first because the other tests read corner 3. The gradient runs along the
  // side whose ends differ: corners (0,0), (10,0), (10,5), (0,5) in red, red, blue, blue make far
  // 3, so red at (0,0) turns to blue at (0,5).
  if (npts == 4 && axisRect() && ((same(0, 1) && same(2, 3)) || (same(0, 3) && same(1, 2)))) {
    const int far = same(0, 1) ? 3 : 1;
    cairo_pattern_t* lin = cairo_pattern_create_linear(p[0].x, p[0].y, p[far].x, p[far].y);
    cairo_pattern_add_color_stop_rgba(lin, 0, c[0][0], c[0][1], c[0][2], alpha);
    cairo_pattern_add_color_stop_rgba(lin, 1, c[far][0], c[far][1], c[far][2], alpha);
    cairo_set_source(m_cur, lin);
    cairo_fill(m_cur);
    cairo_pattern_destroy(lin);
    End();
    return;
  }
  // Otherwise colours blend across the polygon: one mesh patch for 3 or 4 corners, a fan
  // beyond.
  cairo_pattern_t* mesh = cairo_pattern_create_mesh();
  auto patch = [&](std::initializer_list<int> idx) {
    cairo_mesh_pattern_begin_patch(mesh);
    bool first = true;
    for (int k : idx) {
      if (first)
        cairo_mesh_pattern_move_to(mesh, p[k].x, p[k].y);
      else
        cairo_mesh_pattern_line_to(mesh, p[k].x, p[k].y);
      first = false;
    }
    unsigned corner = 0;
    for (int k : idx)
      cairo_mesh_pattern_set_corner_color_rgba(mesh, corner++, c[k][0], c[k][1], c[k][2], alpha);
    // A three-sided patch has its fourth corner folded onto the first, so it takes the first's
    // colour; left unset, it would blend towards transparent black.
    if (idx.size() == 3) {
      const int k0 = *idx.begin();
      cairo_mesh_pattern_set_corner_color_rgba(mesh, 3, c[k0][0], c[k0][1], c[k0][2], alpha);
    }
    cairo_mesh_pattern_end_patch(mesh);
  };
  // Five corners give the triangles 0-1-2, 0-2-3 and 0-3-4, all sharing corner 0.
  if (npts == 4)
    patch({0, 1, 2, 3});
  else
    for (int k = 1; k + 1 < npts; ++k) patch({0, k, k + 1});
  cairo_set_source(m_cur, mesh);
  // The path laid before the mesh was built is still current and bounds what the mesh paints.
  cairo_fill(m_cur);
  cairo_pattern_destroy(mesh);
  End();
}

void vgl_CairoDrawFun::PolygonDC(int type, int npts, const float x[3], const int dc[][3]) {
  vgl_DrawFun::PolygonDC(type, npts, x, dc);
  std::vector<Pt> p;
  if (OffsetsToCairo(npts, x, dc, p)) DrawPolygon(npts, p.data());
}
