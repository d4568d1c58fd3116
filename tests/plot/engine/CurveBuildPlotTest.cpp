// Curve builds inside a plot: the sample kind's curve group builds every curve when the curve
// data is synchronised, and the whole-curve mode of the reduction stage, which reads the
// curve's trace type and interpolation flags.
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "engine/CurveBuilder.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/YAxis.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleNoCameras.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "win32/WinSystem.h"

namespace {

class CurveBuildPlotTest : public PlotModuleTest {
 protected:
  // Installed after the process state is reset (which drops plot-kind overrides).
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(1);
    m_owner.AddTrace(7, L"t");
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(1);
  }
  void TearDown() override {
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  const CurveDrawing* CurveOf(long sourceID) {
    std::list<const IPlotDrawing*> drawings;
    Doc(*m_plot).GetDisplayTypeManager()->GetDrawings(sourceID, drawings);
    return drawings.size() == 1 ? dynamic_cast<const CurveDrawing*>(drawings.front()) : nullptr;
  }
  // The trace type of the curve with that source id.
  void SetTraceType(long sourceID, TraceType type) {
    bool created = false;
    CurveRenderAttribute* cra = nullptr;
    ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &cra, sourceID));
    cra->SetTraceType(type);
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

TEST_F(CurveBuildPlotTest, TheSampleKindBuildsEachCurveNormalisedAndReduced) {
  const int n = 5000;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = 10.0 + i * 0.01, y[i] = 3.0 * std::sin(i * 0.01);
  const long id = m_plot->AddTrace(L"", L"y", L"", n, x.cbegin(), y.cbegin(), Units::knone,
                                   rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 7, 1, true, nullptr);
  const CurveDrawing* curve = CurveOf(id);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->GetNumSegments(), 1u);
  const CurveSegmentRenderData& s = curve->GetSegments()[0];
  ASSERT_NE(s.GetIndexMap(), nullptr);  // reduced
  const CurveSegmentRenderData::IndexMap& map = *s.GetIndexMap();
  ASSERT_FALSE(map.empty());
  EXPECT_LE(s.m_xVec.size(), 4u * 1920);
  EXPECT_LT(s.m_xVec.size(), static_cast<std::size_t>(n));
  EXPECT_EQ(s.m_xVec.front(), 0.0);  // normalised to the data's range
  EXPECT_EQ(s.m_xVec.back(), 1.0);
  for (double v : s.m_yVec) {
    EXPECT_GE(v, 0.0);
    EXPECT_LE(v, 1.0);
  }
  EXPECT_EQ(map.begin()->second, 0);
  EXPECT_EQ(map.rbegin()->second, n - 1);
}

TEST_F(CurveBuildPlotTest, WholeCurveModeOnlyForAContinuousRunSpanningTheTrace) {
  const int n = 4000;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) x[i] = static_cast<double>(i) / (n - 1), y[i] = 0.5;
  std::vector<char> flags(n, 0);
  flags[1234] = 1;  // on a flat stretch: only the interpolation keeps it
  y[3500] = 0.75;
  struct Case {
    const char* what;
    TraceType type;
    bool withFlags;
    bool gapAtStart;  // a NaN at sample 2: the long run starts at sample 3
    bool flagKept;
  };
  const Case cases[] = {
      {"continuous whole trace", TRACE_CONTINUOUS, true, false, true},
      {"not continuous", TRACE_DISCRETE, true, false, false},
      {"no flags", TRACE_CONTINUOUS, false, false, false},
      {"run not spanning the trace", TRACE_CONTINUOUS, true, true, false},
  };
  for (const Case& c : cases) {
    std::vector<double> cy = y;
    if (c.gapAtStart) cy[2] = std::nan("");
    CurveBuildTestSource source(x, cy, 77);
    if (c.withFlags) source.SetFlags(flags);
    SetTraceType(77, c.type);
    SampleCurveDrawing drawing(1, &source, &Doc(*m_plot));
    CurveBuilder builder;
    SampleNoCameras none;
    builder.SetupDataReduction(none, 1);
    builder.WholeCurveInterpolationOn();
    ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr)) << c.what;
    std::set<unsigned> samples;
    for (const auto& s : drawing.m_segments)
      for (const auto& [k, sample] : s.map) samples.insert(sample);
    EXPECT_EQ(samples.count(1234) == 1, c.flagKept) << c.what;
    EXPECT_EQ(samples.count(3500), 1u) << c.what;  // the spike, either way
  }
}

TEST_F(CurveBuildPlotTest, WholeCurveModeWithoutAUsableStepGoesOnToBuckets) {
  const int n = 3000;
  std::vector<double> x(n), y(n, 0.5);
  for (int i = 0; i < n; ++i) x[i] = static_cast<double>(i) / (n - 1);
  CurveBuildTestSource source(x, y, 77);
  source.SetFlags(std::vector<char>(n, 1));  // every sample flagged
  SetTraceType(77, TRACE_CONTINUOUS);
  SampleCurveDrawing drawing(1, &source, &Doc(*m_plot));
  CurveBuilder builder;
  SampleNoCameras none;
  builder.SetupDataReduction(none, 1);
  builder.WholeCurveInterpolationOn();
  // A screen without width gives an infinite step: the bucket stage decides, and as it cannot
  // reduce either, the run is drawn as it is rather than handed over sample by sample.
  SetScreenConfig({.horzRes = 0});
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  ASSERT_EQ(drawing.m_segments.size(), 1u);
  EXPECT_FALSE(drawing.m_segments[0].reduced);
  EXPECT_TRUE(diag::AssertSink::Has("the run could not be reduced: it is drawn whole"));
}

}  // namespace
