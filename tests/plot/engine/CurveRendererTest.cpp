// The curve renderers on the recorder: which draw-function calls each trace type makes from a
// curve's segments, in batches, and what it registers with the curve probe.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "engine/CurveRenderer.h"
#include "kxcore/diag/AssertSink.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/CurveProbe.h"
#include "support/ProcessStateTest.h"

namespace {

using CurveRendererTest = ProcessStateTest;
using Segments = CurveRenderer::Segments;
using XY = std::vector<std::pair<float, float>>;

// The offset is the sweep index of the segment's first point, so point k is reported as offset +
// k. It stays 0 in the tests that don't look at indices.
CurveSegmentRenderData Segment(std::vector<double> x, std::vector<double> y, int offset = 0) {
  CurveSegmentRenderData s;
  s.m_xVec = std::move(x);
  s.m_yVec = std::move(y);
  s.m_primarySweepOffset = offset;
  return s;
}

// The (x, y) of a recorded call's points.
XY PointsOf(const vgl_DrawCall& call) {
  XY out;
  // Recorded points are flat x, y, z triples. The bound k + 2 < size gives no points for an empty
  // call and passes over an incomplete triple at the end; 6 floats give k = 0 and 3, hence two
  // points. The depth is dropped.
  for (std::size_t k = 0; k + 2 < call.f.size(); k += 3) out.emplace_back(call.f[k], call.f[k + 1]);
  return out;
}

TEST_F(CurveRendererTest, LongStripsGoOutInConnectedBatches) {
  std::vector<double> x(25000), y(25000);
  for (std::size_t i = 0; i < x.size(); ++i) x[i] = static_cast<double>(i), y[i] = 0.5;
  vgl_RecordDrawFun df;
  CurveRenderer().RenderContinuous(&df, nullptr, 1, {Segment(x, y)}, 30.0, false);
  const auto strips = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(strips.size(), 3u);
  // Each strip after the first repeats the last point of the one before, so 25000 points go out as
  // 25002: 10000 + 10000 + 5002.
  const int sizes[3] = {10000, 10000, 5002};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(strips[k]->i[0], vgl_DrawFun::kLineStrip);
    EXPECT_EQ(strips[k]->i[1], sizes[k]);
  }
  // The strips run over x 0 to 9999, 9999 to 19998 and 19998 to 24999. Without the repeated point
  // the curve would show a gap at each batch boundary.
  EXPECT_EQ(PointsOf(*strips[1]).front(), PointsOf(*strips[0]).back());
  EXPECT_EQ(PointsOf(*strips[2]).front(), PointsOf(*strips[1]).back());
  EXPECT_EQ(PointsOf(*strips[2]).back().first, 24999.0f);
  EXPECT_EQ(strips[0]->f[2], 30.0f);  // z is the depth
}

TEST_F(CurveRendererTest, UnequalCountsAndLonePointsDrawNoLine) {
  vgl_RecordDrawFun df;
  const CurveRenderer r;
  // Three x against two y is rejected as a whole: no shorter line is drawn from the pairs that
  // match, and the assertion text lands in the sink.
  r.RenderPolyline(&df, {0, 1, 2}, {0, 1}, 0);
  EXPECT_TRUE(df.Calls().empty());
  EXPECT_TRUE(diag::AssertSink::Has("!\"Equal sized vectors segments needed!!\""));
  // Equal counts pass the size check, but a single point has no second end for a line, so nothing
  // may reach the recorder here either.
  r.RenderPolyline(&df, {0.5}, {0.5}, 0);
  EXPECT_TRUE(df.Calls().empty());
}

TEST_F(CurveRendererTest, StepsStairsAndDigitalTraceTheirSteps) {
  const Segments three = {Segment({0, 1, 2}, {0, 1, 0})};
  // The risers stand halfway between neighbouring x values: (0 + 1) / 2 = 0.5 and (1 + 2) / 2 =
  // 1.5. The outer treads stop at the curve's own ends, 0 and 2.
  const XY steps = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {1.5f, 1}, {1.5f, 0}, {2, 0}};
  struct Case {
    const char* what;
    // One member pointer type serves the whole table, so the three renderers must keep the same
    // signature.
    void (CurveRenderer::*render)(vgl_DrawFun*, CurveProbe*, long, const Segments&, double,
                                  bool) const;
    Segments segments;
    int kind;
    XY points;
  };
  // The digital case holds the old y up to the next x and changes there, so its riser is at x 1
  // and not halfway at 0.5.
  const Case cases[] = {
      // Treads taken two by two: y 0 over [0, 0.5], y 1 over [0.5, 1.5], y 0 over [1.5, 2].
      {"step", &CurveRenderer::RenderSteps, three, vgl_DrawFun::kLineSegments, steps},
      // The same points as one strip: the risers at 0.5 and 1.5 join the treads.
      {"stair", &CurveRenderer::RenderStairs, three, vgl_DrawFun::kLineStrip, steps},
      {"digital",
       &CurveRenderer::RenderDigital,
       {Segment({0, 1}, {0, 1})},
       vgl_DrawFun::kLineStrip,
       {{0, 0}, {1, 0}, {1, 1}}},
  };
  for (const Case& c : cases) {
    // A fresh recorder for each case keeps the call count below from including lines of the case
    // before.
    vgl_RecordDrawFun df;
    (CurveRenderer().*c.render)(&df, nullptr, 1, c.segments, 0, false);
    const auto lines = df.CallsOf(vgl_Op::PolyLine);
    ASSERT_EQ(lines.size(), 1u) << c.what;
    EXPECT_EQ(lines[0]->i[0], c.kind) << c.what;
    EXPECT_EQ(PointsOf(*lines[0]), c.points) << c.what;
  }
}

TEST_F(CurveRendererTest, StepsShareBatchesAcrossSegmentsAndLonePointsArePoints) {
  vgl_RecordDrawFun df;
  // The lone point sits between the two longer segments on purpose: it must not break their treads
  // into separate batches.
  CurveRenderer().RenderSteps(&df, nullptr, 1,
                              {Segment({0, 1}, {0, 0}), Segment({5}, {5}), Segment({2, 3}, {1, 1})},
                              0, false);
  const auto lines = df.CallsOf(vgl_Op::PolyLine);
  ASSERT_EQ(lines.size(), 1u);  // both two-point segments' treads in one batch
  // A two-point segment gives two treads, for the first one [0, 0.5] and [0.5, 1]. That is 4
  // points a segment and 8 for both.
  EXPECT_EQ(lines[0]->i[1], 8);
  ASSERT_EQ(df.CallsOf(vgl_Op::PolyPoint).size(), 1u);
  EXPECT_EQ(PointsOf(*df.CallsOf(vgl_Op::PolyPoint)[0]), (XY{{5, 5}}));
}

TEST_F(CurveRendererTest, BarsHistogramsSticksAndPoints) {
  const CurveRenderer r;
  {
    vgl_RecordDrawFun df;
    // The bar is 0.4 wide and centred on x 0.5, so it spans 0.3 to 0.7, and it rises from the base
    // 0.1 to the value 0.8.
    r.RenderBars(&df, nullptr, 1, 0.1, 0.4, true, {Segment({0.5}, {0.8})}, 0, false);
    const auto boxes = df.CallsOf(vgl_Op::Polygon);
    ASSERT_EQ(boxes.size(), 1u);
    // The points are compared exactly, without a tolerance, so the corners must come out as the
    // same floats as these literals.
    EXPECT_EQ(PointsOf(*boxes[0]), (XY{{0.3f, 0.1f}, {0.3f, 0.8f}, {0.7f, 0.8f}, {0.7f, 0.1f}}));
  }
  {
    vgl_RecordDrawFun df;
    r.RenderHistogram(&df, nullptr, 1, 0, {Segment({0.5}, {0.8})}, 0, false);
    const auto boxes = df.CallsOf(vgl_Op::Polygon);
    ASSERT_EQ(boxes.size(), 1u);
    // A lone point has no next x to reach to. Its box runs from x 0 up to the point's own 0.5
    // instead.
    EXPECT_EQ(PointsOf(*boxes[0]), (XY{{0, 0}, {0, 0.8f}, {0.5f, 0.8f}, {0.5f, 0}}));
    // Several points: a box from each to the next, none for the last.
    df.ClearCalls();
    r.RenderHistogram(&df, nullptr, 1, 0, {Segment({0, 1, 2}, {3, 4, 5})}, 0, false);
    EXPECT_EQ(df.CallsOf(vgl_Op::Polygon).size(), 2u);
  }
  {
    // 6000 sticks: separate lines in batches of at most 10000 points.
    std::vector<double> x(6000, 0.5), y(6000, 0.9);
    vgl_RecordDrawFun df;
    r.RenderSticks(&df, nullptr, 1, 0.2, {Segment(x, y)}, 0, false);
    const auto lines = df.CallsOf(vgl_Op::PolyLine);
    // Each stick takes two points, 12000 in all, which split into 10000 and 2000. Separate lines
    // need no repeated point between batches, and an even limit never cuts a stick in two.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->i[0], vgl_DrawFun::kLineSegments);
    EXPECT_EQ(lines[0]->i[1], 10000);
    EXPECT_EQ(lines[1]->i[1], 2000);
    // A stick starts at the base 0.2 and ends at the curve's value 0.9, both at the same x.
    EXPECT_EQ(PointsOf(*lines[0])[0], std::make_pair(0.5f, 0.2f));
    EXPECT_EQ(PointsOf(*lines[0])[1], std::make_pair(0.5f, 0.9f));
  }
  {
    vgl_RecordDrawFun df;
    r.RenderDiscrete(&df, nullptr, 1, {Segment({0, 1}, {1, 0})}, 0, false);
    ASSERT_EQ(df.CallsOf(vgl_Op::PointSize).size(), 1u);
    EXPECT_EQ(df.CallsOf(vgl_Op::PointSize)[0]->i[0], 3);
    ASSERT_EQ(df.CallsOf(vgl_Op::PolyPoint).size(), 1u);
    // For points the first integer is the count; for lines it is the kind and the count comes
    // second.
    EXPECT_EQ(df.CallsOf(vgl_Op::PolyPoint)[0]->i[0], 2);
  }
}

TEST_F(CurveRendererTest, BoxesRegisterWhatIsDrawnForProbing) {
  const double corners[4][2] = {{10, 0}, {10, 20}, {30, 20}, {30, 0}};
  // The list is shared by the blocks and not emptied between them, so the checks rest on the
  // return values alone.
  std::list<CurveProbe::Result> out;
  {
    // A hollow box is found on every edge, its top and bottom included.
    CurveProbe probe;
    vgl_RecordDrawFun df;
    // The 7 is the id the box is registered under. The flag after the corners fills the box, and
    // the last one turns recording on.
    CurveRenderer().RenderBox(&df, &probe, 7, corners, false, 0, true);
    EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 20, 20, 1));   // top
    EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 20, 0, 1));    // bottom
    EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 10, 10, 1));   // side
    // The centre is 10 units from each edge, so a hit here could only come from a filled area.
    EXPECT_FALSE(probe.ProbeScreenPoint(out, nullptr, 20, 10, 1));  // inside
  }
  {
    CurveProbe probe;
    vgl_RecordDrawFun df;
    CurveRenderer().RenderBox(&df, &probe, 7, corners, true, 0, true);
    EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 20, 10, 1));  // filled: inside hits
  }
  {
    // Not recording: nothing registered.
    CurveProbe probe;
    vgl_RecordDrawFun df;
    CurveRenderer().RenderBox(&df, &probe, 7, corners, true, 0, false);
    EXPECT_FALSE(probe.HasPart(7));
  }
}

TEST_F(CurveRendererTest, ContinuousPointsAreProbedWithTheirSweepIndices) {
  CurveProbe probe;
  vgl_RecordDrawFun df;
  // With the offset 100 the three points have the sweep indices 100, 101 and 102; the one at x 10
  // is the second.
  CurveRenderer().RenderContinuous(&df, &probe, 3, {Segment({0, 10, 20}, {0, 0, 0}, 100)}, 0, true);
  std::list<CurveProbe::Result> out;
  ASSERT_TRUE(probe.ProbeScreenPoint(out, nullptr, 10, 0, 1));
  // A probe may return the curve as well as a point. Only results that are not the curve are asked
  // for their point index.
  bool vertex = false;
  for (const CurveProbe::Result& r : out)
    if (!r.isCurve) vertex = r.pointIndex == 101;
  EXPECT_TRUE(vertex);
  EXPECT_TRUE(probe.ProbeScreenPoint(out, nullptr, 15, 0, 1));  // the edge between points
}

}  // namespace
