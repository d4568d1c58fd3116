/*
 * Builds flat arrows from triangles, a quad or a line and sends them to the draw function held in
 * the glyph. The triad and draw function set beforehand stay in the glyph for later arrows.
 * Drawing first turns two triad rows into perpendicular unit vectors, then places each corner by
 * distances along them from the given position, shaft before heads.
 */
#include "kxvistools/glyph/vis_Glyph.h"

#include <cmath>

#include "kxvistools/draw/vgl_DrawFun.h"

namespace {

// Leaves v untouched and returns false when its length is tiny, NaN or infinite.
bool Normalize(double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(n > 1e-12) || !std::isfinite(n)) return false;
  for (int k = 0; k < 3; ++k) v[k] /= n;
  return true;
}

void At(const float x[3], const double d[3], double t, const double s[3], double u, float out[3]) {
  for (int k = 0; k < 3; ++k) out[k] = static_cast<float>(x[k] + t * d[k] + u * s[k]);
}

// The base lies back behind tip along d. The polygon mode is restored at the end, so later
// polygons keep the caller's setting.
void Head(vgl_DrawFun* df, const float x[3], const double d[3], const double s[3], double tip,
          double back, float halfWidth, int filled, int outlined) {
  float tri[3][3];
  At(x, d, tip, s, 0.0, tri[0]);
  At(x, d, tip - back, s, halfWidth, tri[1]);
  At(x, d, tip - back, s, -halfWidth, tri[2]);
  int saved = 0;
  df->GetMode(vgl_DrawFun::kModePolygon, &saved);
  if (filled) {
    df->SetMode(vgl_DrawFun::kModePolygon, 0);
    df->Polygon(0, 3, tri, 0, nullptr);
  }
  if (outlined) {
    df->SetMode(vgl_DrawFun::kModePolygon, 1);
    df->Polygon(0, 3, tri, 0, nullptr);
  }
  df->SetMode(vgl_DrawFun::kModePolygon, saved);
}

}  // namespace

vis_Glyph* vis_GlyphBegin() { return new vis_Glyph(); }
// The draw function is not deleted with the glyph.
void vis_GlyphEnd(vis_Glyph* glyph) { delete glyph; }

void vis_GlyphSetOrientTriad(vis_Glyph* glyph, const float triad[3][3]) {
  if (!glyph || !triad) return;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) glyph->triad[r][c] = triad[r][c];
}

void vis_GlyphSetObject(vis_Glyph* glyph, int type, vgl_DrawFun* df) {
  if (glyph && type == vgl_DrawFun::kObjectDrawFun) glyph->df = df;
}

void vis_GlyphArrow2D(vis_Glyph* glyph, const float x[3], float length, float headWidth,
                      float headLength, float shaftWidth, int headFilled, int tipAtPosition,
                      int shaft, int doubleHead, int headOutlined) {
  if (!glyph || !glyph->df || !x || !(length > 0.0f)) return;
  vgl_DrawFun* df = glyph->df;
  double d[3] = {glyph->triad[0][0], glyph->triad[0][1], glyph->triad[0][2]};
  if (!Normalize(d)) return;
  double s[3] = {glyph->triad[1][0], glyph->triad[1][1], glyph->triad[1][2]};
  // The sideways direction must be across the arrow; otherwise take z x d.
  const double dot = s[0] * d[0] + s[1] * d[1] + s[2] * d[2];
  // Removes the part of s along d: d (1,0,0) and s (1,1,0) give (0,1,0).
  for (int k = 0; k < 3; ++k) s[k] -= dot * d[k];
  if (!Normalize(s)) {
    s[0] = -d[1];
    s[1] = d[0];
    s[2] = 0.0;
    // An arrow along z has a zero cross product here, so nothing is drawn.
    if (!Normalize(s)) return;
  }
  // Distances are measured from x along d: length 10 with the tip at x gives tail -10 and tip 0.
  const double tail = tipAtPosition ? -length : 0.0;
  const double tip = tail + length;
  const double hl = headLength < 0.0f ? 0.0 : (headLength > length ? length : headLength);
  const float hw = headWidth > 0.0f ? headWidth * 0.5f : 0.0f;
  if (shaft) {
    const double from = doubleHead ? tail + hl : tail;
    const double to = tip - hl;
    // Two heads of length 5 on an arrow of length 10 leave no room for a shaft.
    if (to > from || hl == 0.0) {
      if (shaftWidth > 0.0f) {
        float q[4][3];
        At(x, d, from, s, shaftWidth * 0.5, q[0]);
        At(x, d, to, s, shaftWidth * 0.5, q[1]);
        At(x, d, to, s, -shaftWidth * 0.5, q[2]);
        At(x, d, from, s, -shaftWidth * 0.5, q[3]);
        df->Polygon(0, 4, q, 0, nullptr);
      } else {
        float l[2][3];
        At(x, d, from, s, 0.0, l[0]);
        At(x, d, tip, s, 0.0, l[1]);
        df->PolyLine(vgl_DrawFun::kLineStrip, 2, l);
      }
    }
  }
  if (hl > 0.0 && hw > 0.0f) {
    Head(df, x, d, s, tip, hl, hw, headFilled, headOutlined);
    if (doubleHead) {
      const double r[3] = {-d[0], -d[1], -d[2]};
      // The direction is reversed, so the tail's distance changes sign: tail -10 becomes 10 along
      // r.
      Head(df, x, r, s, -tail, hl, hw, headFilled, headOutlined);
    }
  }
}
