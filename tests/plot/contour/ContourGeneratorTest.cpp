// The contour generator: grid forms, cells with undefined corners, the colours of the levels,
// and grids whose sizes disagree with their values.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "contour/ReportContourGenerator.h"
#include "kxcore/diag/AssertSink.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "kxvistools/vis/vis_ColorMap.h"
#include "support/ProcessStateTest.h"

namespace {

constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();

class ContourGeneratorTest : public ProcessStateTest {
 protected:
  // Parameters with the given level values.
  static ReportContourParams Params(const std::vector<double>& levels, int nx = 0, int ny = 0) {
    ReportContourParams params;
    params.m_nx = nx;
    params.m_ny = ny;
    params.m_scaling.SetScaleType(CAxisScalingSettings::kSpecifyValues);
    params.m_scaling.SetNumDivisions(static_cast<unsigned>(levels.size()));
    params.m_scaling.SetUserLevels(levels);
    return params;
  }
  // Every vertex drawn, x and y only.
  std::vector<float> XY() const {
    std::vector<float> out;
    for (const vgl_DrawCall* call : m_df.CallsOf(vgl_Op::PolyLine))
      for (std::size_t i = 0; i < call->f.size(); i += 3) {
        out.push_back(call->f[i]);
        out.push_back(call->f[i + 1]);
      }
    return out;
  }
  std::size_t Lines() const { return m_df.CallsOf(vgl_Op::PolyLine).size(); }

  vgl_RecordDrawFun m_df;
};

}  // namespace

TEST_F(ContourGeneratorTest, ACellCrossedAtHalfGivesOneSegmentThroughTheEdgeMidpoints) {
  EXPECT_TRUE(ReportContourGenerator::GenerateContours(m_df, Params({0.5}), {0, 1}, {0, 2},
                                                       {0, 1, 0, 1}, 3));
  EXPECT_EQ(XY(), (std::vector<float>{0.5f, 0, 0.5f, 2}));
  // z passes through to every vertex.
  EXPECT_EQ(m_df.CallsOf(vgl_Op::PolyLine)[0]->f[2], 3.0f);
}

TEST_F(ContourGeneratorTest, GridsThatDrawNothing) {
  struct Case {
    const char* what;
    std::vector<float> x, y, v;
    bool result;
  };
  const Case cases[] = {
      {"one column", {0}, {0, 1, 2}, {0, 1, 2}, true},
      {"one row", {0, 1, 2}, {0}, {0, 1, 2}, true},
      {"one node: the curvilinear form", {0}, {0}, {1}, true},
      {"no values", {0, 1}, {0, 1}, {}, false},
      {"no X", {}, {0, 1}, {0, 1}, false},
  };
  for (const Case& c : cases) {
    m_df.ClearCalls();
    EXPECT_EQ(ReportContourGenerator::GenerateContours(m_df, Params({0.5}, 1, 1), c.x, c.y, c.v, 0),
              c.result)
        << c.what;
    EXPECT_EQ(Lines(), 0u) << c.what;
  }
}

TEST_F(ContourGeneratorTest, CellsWithUndefinedCornersAreLeftOutAndReported) {
  // A NaN centre leaves each of the four cells three defined corners.
  EXPECT_TRUE(ReportContourGenerator::GenerateContours(m_df, Params({0.5}), {0, 1, 2}, {0, 1, 2},
                                                       {0, 1, 0, 1, kFloatNaN, 1, 0, 1, 0}, 0));
  EXPECT_EQ(Lines(), 0u);
  EXPECT_TRUE(diag::AssertSink::Has("A cell with three defined corners has no contour"));

  struct Case {
    std::vector<float> v;
    const char* report;
  };
  const Case cases[] = {
      {{0, 1, kFloatNaN, kFloatNaN}, "A cell with two defined corners has no contour"},
      {{kFloatNaN, 1, kFloatNaN, kFloatNaN}, "A cell with one defined corner has no contour"},
  };
  for (const Case& c : cases) {
    diag::AssertSink::Reset();
    ReportContourGenerator::GenerateContours(m_df, Params({0.5}), {0, 1}, {0, 1}, c.v, 0);
    EXPECT_TRUE(diag::AssertSink::Has(c.report)) << c.report;
    EXPECT_EQ(Lines(), 0u);
  }
  diag::AssertSink::Reset();
  ReportContourGenerator::GenerateContours(m_df, Params({0.5}), {0, 1}, {0, 1},
                                           {kFloatNaN, kFloatNaN, kFloatNaN, kFloatNaN}, 0);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(ContourGeneratorTest, CurvilinearNodesCarryTheirOwnCoordinates) {
  // A 2 x 2 grid of nodes in the order (0,0), (1,0), (0,1), (1,1), sheared by 10 in X.
  EXPECT_TRUE(ReportContourGenerator::GenerateContours(m_df, Params({0.5}, 2, 2), {0, 1, 10, 11},
                                                       {0, 0, 1, 1}, {0, 1, 0, 1}, 0));
  EXPECT_EQ(XY(), (std::vector<float>{0.5f, 0, 10.5f, 1}));
}

TEST_F(ContourGeneratorTest, EachLevelTakesItsColourFromTheMap) {
  // Ten levels over a ramp: the map holds eleven colours; level i draws in colour i - 1.
  ReportContourParams params;
  params.m_scaling.SetMinMax(0.05, 0.95);
  params.m_colorMap.SetColorMapType(CColorMapSettings::kRamp);
  vis_ColorMap map;
  params.m_colorMap.FillColorMap(map, 10);
  EXPECT_EQ(map.GetNumColors(), 11);
  ASSERT_TRUE(
      ReportContourGenerator::GenerateContours(m_df, params, {0, 1}, {0, 1}, {0, 1, 0, 1}, 0));
  std::vector<float> reds;
  for (const vgl_DrawCall& call : m_df.Calls())
    if (call.op == vgl_Op::Color) reds.push_back(call.f[0]);
  ASSERT_EQ(reds.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    float rgb[1][3];
    map.GetRGB(1, i, rgb);
    EXPECT_EQ(reds[static_cast<std::size_t>(i)], rgb[0][0]) << i;
  }
}

TEST_F(ContourGeneratorTest, SizesThatDisagreeDrawNothing) {
  // Eleven values for a 3 x 4 grid.
  EXPECT_FALSE(ReportContourGenerator::GenerateContours(
      m_df, Params({0.5}), {0, 1, 2}, {0, 1, 2, 3}, std::vector<float>(11, 1.0f), 0));
  EXPECT_TRUE(diag::AssertSink::Has("nz==nx*ny"));
  // A curvilinear grid whose dimensions exceed its nodes.
  EXPECT_FALSE(ReportContourGenerator::GenerateContoursOnCurvilinearGrid(
      m_df, Params({0.5}, 3, 2), {0, 1, 2, 3}, {0, 1, 2, 3}, std::vector<float>(4, 0.0f),
      {0, 1, 0, 1}));
  EXPECT_TRUE(diag::AssertSink::Has("The grid's dimensions exceed its nodes"));
  EXPECT_FALSE(ReportContourGenerator::GenerateContoursOnCurvilinearGrid(
      m_df, Params({0.5}, 2, 2), {0, 1, 2}, {0, 1, 2, 3}, std::vector<float>(4, 0.0f),
      {0, 1, 0, 1}));
  EXPECT_TRUE(diag::AssertSink::Has("nx==ny && ny==nz"));
  // More levels than allowed are never asked for: the settings keep their own count.
  ReportContourParams tooMany;
  EXPECT_FALSE(tooMany.m_scaling.SetNumDivisions(251));
  EXPECT_EQ(tooMany.m_scaling.GetNumDivisions(), 10u);
}
