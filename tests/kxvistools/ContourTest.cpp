// Contouring of quadrilateral cells: crossings, saddles, colours by level, batching.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "kxvistools/vis/vis_Contour.h"
#include "kxvistools/vis/vis_Levels.h"
#include "kxvistools/vis/vis_VisContext.h"

namespace {

// A contour object bound to a recorder, with the given level values and one colour per band
// (colour k is (k, 0, 0) / 10).
struct Contouring {
  explicit Contouring(const std::vector<float>& values) {
    levels.Def(0, static_cast<int>(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
      levels.SetValue(static_cast<int>(i) + 1, values[i]);
    map.SetType(1);
    for (std::size_t k = 0; k <= values.size(); ++k) {
      const float rgb[1][3] = {{static_cast<float>(k) / 10, 0, 0}};
      map.SetRGB(1, static_cast<int>(k), rgb);
    }
    context.SetIsoValType(1);
    contour.SetObject(vis_Contour::kObjectDrawFun, &df);
    contour.SetObject(vis_Contour::kObjectVisContext, &context);
    contour.SetObject(vis_Contour::kObjectLevels, &levels);
    contour.SetObject(vis_Contour::kObjectColorMap, &map);
    contour.SetTopology(vis_Contour::kShapeQuadrilateral, 0, 0);
  }
  // The unit cell (0,0), (1,0), (1,1), (0,1) at z 2 with the given corner values.
  void Cell(float a, float b, float c, float d, float dx = 0) {
    const float s[4] = {a, b, c, d};
    const float x[4][3] = {{dx, 0, 2}, {dx + 1, 0, 2}, {dx + 1, 1, 2}, {dx, 1, 2}};
    contour.Curv(s, x, 0, nullptr);
  }
  // Every vertex sent, flushed first.
  std::vector<float> Vertices() {
    contour.Flush();
    std::vector<float> out;
    for (const vgl_DrawCall* call : df.CallsOf(vgl_Op::PolyLine)) {
      EXPECT_EQ(call->i[0], vgl_DrawFun::kLineSegments);
      out.insert(out.end(), call->f.begin(), call->f.end());
    }
    return out;
  }

  vgl_RecordDrawFun df;
  vis_Levels levels;
  vis_ColorMap map;
  vis_VisContext context;
  vis_Contour contour;
};

}  // namespace

TEST(Contour, ACellCrossedByOneLevelGivesOneSegmentThroughTheEdgeMidpoints) {
  Contouring c({0.5f});
  c.Cell(0, 1, 1, 0);
  EXPECT_EQ(c.Vertices(), (std::vector<float>{0.5f, 0, 2, 0.5f, 1, 2}));
}

TEST(Contour, CornerCasesGiveTheirSegments) {
  struct Case {
    float a, b, c, d;
    std::vector<float> want;  // x, y of each vertex
  };
  const Case cases[] = {
      {1, 0, 0, 0, {0, 0.5f, 0.5f, 0}},                    // one corner above
      {1, 1, 1, 0, {0, 0.5f, 0.5f, 1}},                    // three above
      {1, 1, 0, 0, {0, 0.5f, 1, 0.5f}},                    // two adjacent
      {0, 0, 0, 0, {}},                                    // none
      {1, 1, 1, 1, {}},                                    // all
      {0.5f, 0.5f, 0.5f, 0.5f, {}},                        // on the level: not above
      {1, 0, 1, 0, {0, 0.5f, 0.5f, 0, 1, 0.5f, 0.5f, 1}},  // saddle, mean not above: cut 0, 2
  };
  for (const Case& k : cases) {
    Contouring c({0.5f});
    c.Cell(k.a, k.b, k.c, k.d);
    std::vector<float> xy;
    const std::vector<float> v = c.Vertices();
    for (std::size_t i = 0; i < v.size(); i += 3) {
      xy.push_back(v[i]);
      xy.push_back(v[i + 1]);
    }
    EXPECT_EQ(xy, k.want) << k.a << k.b << k.c << k.d;
  }
}

TEST(Contour, SaddleFollowsTheMeanOfTheCell) {
  // Corners 0 and 2 above; a mean above the level joins them and cuts off corners 1 and 3.
  Contouring c({0.5f});
  c.Cell(1, 0.2f, 1, 0.2f);
  const std::vector<float> v = c.Vertices();
  ASSERT_EQ(v.size(), 12u);
  // First segment round corner 1 (1, 0): between edges 0 and 1.
  EXPECT_GT(v[0], 0.5f);
  EXPECT_FLOAT_EQ(v[1], 0.0f);
  EXPECT_FLOAT_EQ(v[3], 1.0f);
  EXPECT_LT(v[4], 0.5f);
}

TEST(Contour, NeighbouringCellsPlaceASharedCrossingIdentically) {
  Contouring c({0.3f});
  c.Cell(0.1f, 0.77f, 0.9f, 0.2f);            // right edge x = 1 from 0.77 to 0.9: no crossing
  c.Cell(0.77f, 0.05f, 0.6f, 0.9f, 1.0f);     // shares that edge
  c.Cell(0.123f, 0.456f, 0.2f, 0.01f, 2.0f);  // shares edge x = 2 with the cell before
  c.Cell(0.456f, 0.111f, 0.7f, 0.2f, 3.0f);
  const std::vector<float> v = c.Vertices();
  // Count crossings on x = 3 (edge shared by cells three and four): each appears twice.
  int onShared = 0;
  for (std::size_t i = 0; i < v.size(); i += 3)
    if (v[i] == 3.0f) ++onShared;
  EXPECT_EQ(onShared % 2, 0);
  EXPECT_GT(onShared, 0);
}

TEST(Contour, EachLevelDrawsInTheColourOfTheBandBelowIt) {
  Contouring c({0.75f, 0.25f});  // level 1 at 0.75, level 2 at 0.25
  c.Cell(0, 1, 1, 0);
  c.contour.Flush();
  std::vector<float> reds;
  std::vector<float> xs;
  float current = -1;
  for (const vgl_DrawCall& call : c.df.Calls()) {
    if (call.op == vgl_Op::Color) current = call.f[0];
    if (call.op == vgl_Op::PolyLine) {
      reds.push_back(current);
      xs.push_back(call.f[0]);
    }
  }
  // Sorted by value: level 2 (0.25, colour 1) first, then level 1 (0.75, colour 0).
  EXPECT_EQ(reds, (std::vector<float>{0.1f, 0.0f}));
  EXPECT_EQ(xs, (std::vector<float>{0.25f, 0.75f}));
}

TEST(Contour, UndefinedValuesAndMissingBindingsDrawNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  Contouring c({0.5f});
  c.Cell(nan, 1, 1, 0);
  EXPECT_TRUE(c.Vertices().empty());
  c.contour.SetTopology(2, 0, 0);
  c.Cell(0, 1, 1, 0);
  EXPECT_TRUE(c.Vertices().empty());
}

TEST(Contour, SegmentsAreSentInBatchesAndAllArriveByDestruction) {
  vgl_RecordDrawFun df;
  {
    vis_Levels levels;
    levels.Def(0, 1);
    levels.SetValue(1, 0.5f);
    vis_Contour contour;
    contour.SetObject(vis_Contour::kObjectDrawFun, &df);
    contour.SetObject(vis_Contour::kObjectLevels, &levels);
    contour.SetTopology(vis_Contour::kShapeQuadrilateral, 0, 0);
    const float s[4] = {0, 1, 1, 0};
    const float x[4][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    for (int i = 0; i < vis_Contour::kBatchSegments + 3; ++i) contour.Curv(s, x, 0, nullptr);
    ASSERT_EQ(df.CallsOf(vgl_Op::PolyLine).size(), 1u);
    EXPECT_EQ(df.CallsOf(vgl_Op::PolyLine)[0]->i[1], 2 * vis_Contour::kBatchSegments);
  }
  ASSERT_EQ(df.CallsOf(vgl_Op::PolyLine).size(), 2u);
  EXPECT_EQ(df.CallsOf(vgl_Op::PolyLine)[1]->i[1], 6);
}
