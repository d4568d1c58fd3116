// The draw function's own state, its queries and the recorder's log.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kxvistools/draw/vgl_RecordDrawFun.h"

namespace {

// Checks the state a draw function keeps, what its queries answer from it, and the log a recording
// draw function makes of its calls. A logged call holds its kind and flat argument lists, integers
// in one and floats in another. The tests set state or draw, then read the result back through the
// queries, the accessors or the log. Others send world points through the model-view matrix, the
// projection matrix and the viewport, or pass unusable arguments, which must not be drawn.
TEST(DrawFun, RecorderLogsCallsWithTheirArgumentsInOrder) {
  vgl_RecordDrawFun rec;
  const float red[3] = {1, 0, 0};
  const float pts[3][3] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}};
  const float cols[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  const int dc[2][3] = {{-3, 0, 0}, {3, 0, 0}};
  rec.Color(red);
  rec.PolyLine(vgl_DrawFun::kLineLoop, 3, pts);
  rec.Polygon(0, 3, pts, 0, nullptr);
  rec.PolygonColor(0, 3, pts, cols, 0, nullptr);
  rec.PolyLineDC(0, 2, pts[1], dc);

  const auto& c = rec.Calls();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(c[0].op, vgl_Op::Color);
  EXPECT_EQ(c[0].f, (std::vector<float>{1, 0, 0}));
  EXPECT_EQ(c[1].op, vgl_Op::PolyLine);
  // The line kind comes first, then the point count: 1 for kLineLoop, then 3.
  EXPECT_EQ(c[1].i, (std::vector<int>{1, 3}));
  EXPECT_EQ(c[1].f, (std::vector<float>{0, 0, 1, 1, 0, 1, 1, 1, 1}));
  EXPECT_EQ(c[2].op, vgl_Op::Polygon);
  // 3 corners of 3 coordinates fill entries 0 to 8, and 3 colours of 3 channels fill 9 to 17.
  // Entry 9 is the red of the first colour, entry 13 = 9 + 3 + 1 the green of the second.
  EXPECT_EQ(c[3].f.size(), 18u);  // points, then one colour per corner
  EXPECT_EQ(c[3].f[9], 1.0f);
  EXPECT_EQ(c[3].f[13], 1.0f);
  EXPECT_EQ(c[4].op, vgl_Op::PolyLineDC);
  // Kind and point count are followed by the offsets as x, y, z triples; the anchor pts[1] is kept
  // apart, among the floats.
  EXPECT_EQ(c[4].i, (std::vector<int>{0, 2, -3, 0, 0, 3, 0, 0}));
  EXPECT_EQ(c[4].f, (std::vector<float>{1, 0, 1}));
}

TEST(DrawFun, QueriesAnswerTheCurrentStateAndAreLogged) {
  vgl_RecordDrawFun rec;
  const float c[3] = {0.25f, 0.5f, 0.75f};
  rec.Color(c);
  float got[3] = {};
  rec.GetFloat(vgl_DrawFun::kFloatColor, got);
  EXPECT_EQ(got[0], 0.25f);
  EXPECT_EQ(got[2], 0.75f);

  int size = 1;
  rec.GetInteger(vgl_DrawFun::kIntDevicePointSize, &size);
  EXPECT_EQ(size, 1);
  // The constructor argument is the device point size this recorder reports. It has a log of its
  // own, so its query does not count in the check on rec below.
  vgl_RecordDrawFun printer(4);
  printer.GetInteger(vgl_DrawFun::kIntDevicePointSize, &size);
  EXPECT_EQ(size, 4);

  // An unknown query leaves the caller's preset alone.
  int preset = 7;
  rec.GetInteger(999, &preset);
  EXPECT_EQ(preset, 7);

  // Point size: an operation and the settable integer 15 are the same setting.
  rec.PointSize(3);
  int ps = 0;
  rec.GetInteger(vgl_DrawFun::kIntPointSize, &ps);
  EXPECT_EQ(ps, 3);
  const int five = 5;
  rec.SetInteger(vgl_DrawFun::kIntPointSize, &five);
  EXPECT_EQ(rec.CurrentPointSize(), 5);

  ASSERT_EQ(rec.CallsOf(vgl_Op::GetInteger).size(), 2u);  // the unknown one is not logged
  // A logged query holds the number asked for and then the answer given, here 16 and 1.
  EXPECT_EQ(rec.CallsOf(vgl_Op::GetInteger)[0]->i, (std::vector<int>{16, 1}));
}

TEST(DrawFun, ModesAreSavedAndRestoredAsTheRubberBandDoes) {
  vgl_DrawFun df;
  int saved[3];
  const int modes[3] = {vgl_DrawFun::kModeXOR, vgl_DrawFun::kModeZBuffer,
                        vgl_DrawFun::kModeFrontBuffer};
  // The values found are saved and later written back, not fixed defaults, so a mode that was on
  // before, as the depth test is here, ends up on again. The literals 3, 1 and 4 below follow the
  // order of modes.
  for (int k = 0; k < 3; ++k) df.GetMode(modes[k], &saved[k]);
  EXPECT_EQ(saved[0], 0);
  EXPECT_EQ(saved[1], 1);  // depth test on by default
  df.SetMode(3, 1);
  df.SetMode(1, 0);
  df.SetMode(4, 1);
  EXPECT_EQ(df.Mode(vgl_DrawFun::kModeXOR), 1);
  for (int k = 0; k < 3; ++k) df.SetMode(modes[k], saved[k]);
  EXPECT_EQ(df.Mode(3), 0);
  EXPECT_EQ(df.Mode(1), 1);
  EXPECT_EQ(df.Mode(4), 0);
  int v = 42;
  df.GetMode(77, &v);  // no such mode
  EXPECT_EQ(v, 42);
}

TEST(DrawFun, MatricesAndViewportProjectToWindowPixels) {
  vgl_DrawFun df;
  // Orthographic 0..1 in x and y onto a viewport at (200, 150) of 400 x 300 pixels.
  const float proj[16] = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
  const int vp[4] = {200, 150, 400, 300};
  // Matrices are stored by columns, so a translation sits in elements 12 to 14. This one maps x to
  // 2x - 1 and y to 2y - 1, taking 0..1 to -1..1.
  df.SetFloat(vgl_DrawFun::kFloatProjection, proj);
  df.SetInteger(vgl_DrawFun::kIntViewport, vp);
  // A model-view translation by (0.5, 0, 0).
  float mv[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, 0, 0, 1};
  df.SetFloat(vgl_DrawFun::kFloatModelView, mv);
  double w[2];
  const float p[3] = {0.25f, 1.0f, 5.0f};
  ASSERT_TRUE(df.Project(p, w));
  // World x 0.25 is moved to 0.75, projected to 2 * 0.75 - 1 = 0.5, and lands at 200 + (0.5 + 1) /
  // 2 * 400 = 500. World y 1 projects to 1, the far edge of the viewport, 150 + 300 = 450.
  EXPECT_DOUBLE_EQ(w[0], 500.0);
  EXPECT_DOUBLE_EQ(w[1], 450.0);
  float back[16];
  df.GetFloat(vgl_DrawFun::kFloatModelView, back);
  EXPECT_EQ(back[12], 0.5f);
  int vpb[4];
  df.GetInteger(vgl_DrawFun::kIntViewport, vpb);
  EXPECT_EQ(vpb[2], 400);
}

// Whether window x takes in world y or window y world x, through either matrix or the divide.
TEST(DrawFun, ProjectionsThatKeepTheAxesApartAreTold) {
  struct Case {
    const char* name;
    float modelView[16];
    float projection[16];
    bool apart;
  };
  // With storage by columns, projection element 4 is the share of y in x (the shear of 0.1) and
  // element 3 the share of x in the divisor. In the last case neither matrix mixes x and y
  // directly: model-view element 6 puts 0.3 y into depth, and projection element 8 then puts half
  // the depth into x.
  const Case cases[] = {
      {"identity",
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       true},
      {"scaled, moved, depth and perspective along z",
       {3, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 2, 0, 0.5f, -2, 7, 1},
       {2, 0, 0, 0, 0, 2, 0, 0, 0.25f, 0.5f, -1, -1, -1, -1, 0, 0},
       true},
      {"turned a quarter",
       {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       false},
      {"sheared in the projection",
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0.1f, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       false},
      {"divided by world x",
       {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       {1, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       false},
      {"depth from world y, then into x",
       {1, 0, 0, 0, 0, 1, 0.3f, 0, 0, 0, 1, 0, 0, 0, 0, 1},
       {1, 0, 0, 0, 0, 1, 0, 0, 0.5f, 0, 1, 0, 0, 0, 0, 1},
       false},
  };
  for (const Case& c : cases) {
    vgl_DrawFun df;
    df.SetFloat(vgl_DrawFun::kFloatModelView, c.modelView);
    df.SetFloat(vgl_DrawFun::kFloatProjection, c.projection);
    EXPECT_EQ(df.ProjectsAxesApart(), c.apart) << c.name;
    if (!c.apart) continue;
    // Apart: a column's window x is the same to the bit whatever the world y, and so on.
    double a[2], b[2];
    // q differs from p only in world y and r only in world x, so p and q must share window x, and
    // p and r window y. The comparison is exact, with no tolerance.
    const float p[3] = {0.3f, 0.7f, 0.2f}, q[3] = {0.3f, -123.45f, 0.2f}, r[3] = {9.1f, 0.7f, 0.2f};
    ASSERT_TRUE(df.Project(p, a));
    ASSERT_TRUE(df.Project(q, b));
    EXPECT_EQ(a[0], b[0]) << c.name;
    ASSERT_TRUE(df.Project(r, b));
    EXPECT_EQ(a[1], b[1]) << c.name;
  }
}

TEST(DrawFun, AnImageIsLoggedWithItsPixelsAndAnEmptyOneNot) {
  vgl_RecordDrawFun rec;
  const std::uint32_t pixels[6] = {0xFF0000FFu, 0, 0x80808080u, 1, 2, 0xFFFFFFFFu};
  rec.Image(-4, 7, 3, 2, pixels);
  rec.Image(0, 0, 0, 2, pixels);
  rec.Image(0, 0, 3, -1, pixels);
  rec.Image(0, 0, 3, 2, nullptr);
  // The array holds six pixels only, so an image this wide has to be refused before its pixels are
  // read.
  rec.Image(0, 0, vgl_DrawFun::kMaxImageSide + 1, 1, pixels);
  ASSERT_EQ(rec.Calls().size(), 1u);
  const vgl_DrawCall& c = rec.Calls()[0];
  EXPECT_EQ(c.op, vgl_Op::Image);
  // Ten integers are x, y, width and height, then 3 * 2 pixels. The pixels are stored as signed
  // values, hence the cast back to unsigned below.
  ASSERT_EQ(c.i.size(), 10u);
  EXPECT_EQ((std::vector<int>(c.i.begin(), c.i.begin() + 4)), (std::vector<int>{-4, 7, 3, 2}));
  for (int k = 0; k < 6; ++k) EXPECT_EQ(static_cast<std::uint32_t>(c.i[4 + k]), pixels[k]) << k;
}

TEST(DrawFun, BadArgumentsDrawAndRecordNothing) {
  vgl_RecordDrawFun rec;
  const float pts[1][3] = {{0, 0, 0}};
  rec.PolyLine(0, 0, pts);
  rec.PolyLine(0, 3, nullptr);
  rec.Polygon(0, -1, pts, 0, nullptr);
  rec.PolyPoint(1, nullptr);
  rec.Color(nullptr);
  rec.Text(pts[0], nullptr, vgl_TextStyle());
  // Checked before the next calls, because a bad style or transparency is not dropped but replaced
  // by a usable value: style 12 becomes 0 and transparency 3 becomes 1.
  EXPECT_TRUE(rec.Calls().empty());
  rec.LineStyle(12);  // not a style: solid
  EXPECT_EQ(rec.CurrentLineStyle(), 0);
  rec.Trans(3.0f);
  EXPECT_EQ(rec.CurrentTrans(), 1.0f);
}

}  // namespace
