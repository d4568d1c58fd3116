// Arrow glyphs: they point along the triad's first direction, at the sizes asked for.
#include <gtest/gtest.h>

#include <cmath>

#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/glyph/vis_Glyph.h"

namespace {

struct Arrow {
  std::vector<float> shaft;  // two points
  std::vector<float> head;   // three points, tip first
  int fills = 0, outlines = 0;
};

Arrow DrawArrow(float dx, float dy, int tipAtPosition = 0) {
  vgl_RecordDrawFun rec;
  vis_Glyph* g = vis_GlyphBegin();
  const float n = std::sqrt(dx * dx + dy * dy);
  // The frame the curve drawing builds: direction, its normal in the plane, the plot normal.
  const float triad[3][3] = {{dx / n, dy / n, 0}, {-dy / n, dx / n, 0}, {0, 0, 1}};
  vis_GlyphSetOrientTriad(g, triad);
  vis_GlyphSetObject(g, vgl_DrawFun::kObjectDrawFun, &rec);
  const float at[3] = {10, 20, 3};
  const float s = 2.0f;
  vis_GlyphArrow2D(g, at, 2.5f * s, 0.2f * s, 0.4f * s, 0.0f, 1, tipAtPosition, 1, 0, 1);
  vis_GlyphEnd(g);

  Arrow a;
  int mode = 0;
  for (const vgl_DrawCall& c : rec.Calls()) {
    if (c.op == vgl_Op::SetMode && c.i[0] == vgl_DrawFun::kModePolygon) mode = c.i[1];
    if (c.op == vgl_Op::PolyLine) a.shaft = c.f;
    if (c.op == vgl_Op::Polygon) {
      a.head = c.f;
      (mode == 0 ? a.fills : a.outlines)++;
    }
  }
  EXPECT_EQ(rec.Mode(vgl_DrawFun::kModePolygon), 0);  // the polygon mode is put back
  return a;
}

TEST(Glyph, ArrowPointsAlongTheDirectionAtTheGivenSizes) {
  struct Case {
    float dx, dy;
  } cases[] = {{1, 0}, {0, 1}, {-1, 0}, {3, -4}, {-1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "direction " << c.dx << ", " << c.dy);
    const Arrow a = DrawArrow(c.dx, c.dy);
    const float n = std::sqrt(c.dx * c.dx + c.dy * c.dy);
    const float ux = c.dx / n, uy = c.dy / n;
    ASSERT_EQ(a.shaft.size(), 6u);
    ASSERT_EQ(a.head.size(), 9u);
    // Tail at the position, tip 2.5 s = 5 along the direction, in the plot plane at z.
    EXPECT_NEAR(a.shaft[0], 10, 1e-5);
    EXPECT_NEAR(a.shaft[1], 20, 1e-5);
    EXPECT_NEAR(a.head[0], 10 + 5 * ux, 1e-5);
    EXPECT_NEAR(a.head[1], 20 + 5 * uy, 1e-5);
    EXPECT_EQ(a.head[2], 3.0f);
    // The head's base corners lie 0.4 s = 0.8 back from the tip, 0.2 s = 0.4 apart.
    const float bx = 10 + 4.2f * ux, by = 20 + 4.2f * uy;
    EXPECT_NEAR((a.head[3] + a.head[6]) / 2, bx, 1e-5);
    EXPECT_NEAR((a.head[4] + a.head[7]) / 2, by, 1e-5);
    EXPECT_NEAR(std::hypot(a.head[3] - a.head[6], a.head[4] - a.head[7]), 0.4f, 1e-5);
    EXPECT_EQ(a.fills, 1);
    EXPECT_EQ(a.outlines, 1);
  }
}

TEST(Glyph, TipAtThePositionAndMissingPieces) {
  const Arrow a = DrawArrow(0, 1, 1);
  EXPECT_NEAR(a.head[0], 10, 1e-5);
  EXPECT_NEAR(a.head[1], 20, 1e-5);
  EXPECT_NEAR(a.shaft[1], 15, 1e-5);

  // A triad whose second row is unusable still gives a head across the arrow.
  vgl_RecordDrawFun rec;
  vis_Glyph g;
  const float triad[3][3] = {{0, 1, 0}, {0, 0, 0}, {0, 0, 1}};
  vis_GlyphSetOrientTriad(&g, triad);
  vis_GlyphArrow2D(&g, triad[0], 1, 1, 1, 0, 1, 0, 1, 0, 0);  // no draw function yet
  vis_GlyphSetObject(&g, 2010, &rec);                         // not a draw function
  vis_GlyphArrow2D(&g, triad[0], 1, 1, 1, 0, 1, 0, 1, 0, 0);
  EXPECT_TRUE(rec.Calls().empty());
  vis_GlyphSetObject(&g, vgl_DrawFun::kObjectDrawFun, &rec);
  const float at[3] = {0, 0, 0};
  vis_GlyphArrow2D(&g, at, 4, 2, 1, 0, 1, 0, 1, 0, 0);
  const auto polys = rec.CallsOf(vgl_Op::Polygon);
  ASSERT_EQ(polys.size(), 1u);
  EXPECT_NEAR(std::fabs(polys[0]->f[3] - polys[0]->f[6]), 2.0f, 1e-6);  // across x
  // A zero direction or length draws nothing.
  rec.ClearCalls();
  const float none[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  vis_GlyphSetOrientTriad(&g, none);
  vis_GlyphArrow2D(&g, at, 4, 2, 1, 0, 1, 0, 1, 0, 0);
  vis_GlyphSetOrientTriad(&g, triad);
  vis_GlyphArrow2D(&g, at, 0, 2, 1, 0, 1, 0, 1, 0, 0);
  EXPECT_TRUE(rec.Calls().empty());
}

}  // namespace
