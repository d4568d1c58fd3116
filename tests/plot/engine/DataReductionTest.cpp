// Data reduction: when a run is thinned, which points survive (each bucket's extremes), how a
// curve leaving the visible rectangle splits into segments mapped back to its samples, how the
// zoom ratio follows the sub-view's cameras, and the mended faults (runs that cannot be reduced
// are drawn whole instead of hanging or reserving millions of points).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "CurveBuildTestSource.h"
#include "engine/CurveBuilder.h"
#include "engine/DataReductionConfig.h"
#include "engine/DataReductionResult.h"
#include "engine/PlotAttributeUtil.h"
#include "engine/PlotDataReducer.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/desktop/IDesktop.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCameras.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "win32/WinSystem.h"

namespace {

const wchar_t kRegressionLine[] =
    L"Using fixed size screen resolution of 2000 for regression testing in PlotDataReducer\n";

using CameraController = SampleCameraController;
using Provider = SampleCameras;

class DataReductionTest : public ProcessStateTest {
 protected:
  void TearDown() override {
    SetGlobalIDesktop(m_previousDesktop);
    ProcessStateTest::TearDown();
  }
  void RegressionMode() {
    m_previousDesktop = GetGlobalIDesktop();
    m_desktop = std::make_unique<CDesktop>();
    m_desktop->SetRegressionTestMode(true);
    SetGlobalIDesktop(m_desktop.get());
  }
  static DataReductionConfig Visible(double x0, double x1, double y0, double y1,
                                     double ratio = 1.0) {
    DataReductionConfig c;
    c.m_enabled = true;
    c.m_visibleXMin = x0, c.m_visibleXMax = x1, c.m_visibleYMin = y0, c.m_visibleYMax = y1;
    c.m_ratio = ratio;
    return c;
  }
  // A builder that reduces over the unit square (no cameras: everything visible, ratio 1).
  static void EnableReduction(CurveBuilder& builder) {
    Provider none;
    builder.SetupDataReduction(none, 1);
    ASSERT_TRUE(builder.GetDataReductionConfig().m_enabled);
  }
  static std::vector<double> Ramp(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<double>(i) / (n - 1));
    return v;
  }

  IDesktop* m_previousDesktop = GetGlobalIDesktop();
  std::unique_ptr<CDesktop> m_desktop;
};

TEST_F(DataReductionTest, OnlyRunsLongerThanTheScreenAreReduced) {
  ASSERT_EQ(GetDeviceCaps(nullptr, HORZRES), 1920);
  struct Case {
    int points;
    bool regression;
    bool reduced;
  };
  const Case cases[] = {
      {1500, false, false}, {1921, false, true}, {2000, true, false}, {2001, true, true}};
  for (const Case& c : cases) {
    if (c.regression) RegressionMode();
    diag::VelDebugLog::Reset();
    CurveBuildTestSource source(Ramp(c.points), Ramp(c.points));
    CurveBuilder builder;
    EnableReduction(builder);
    SampleCurveDrawing drawing(1, &source);
    ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
    ASSERT_EQ(drawing.m_segments.size(), 1u) << c.points;
    EXPECT_EQ(drawing.m_segments[0].reduced, c.reduced) << c.points;
    EXPECT_EQ(diag::VelDebugLog::Has(kRegressionLine), c.regression) << c.points;
    if (c.regression) {
      std::set<int> channels;
      for (const auto& e : diag::VelDebugLog::Entries()) {
        if (e.text == AString(kRegressionLine)) {
          EXPECT_EQ(e.level, 2);
          channels.insert(e.channel);
        }
      }
      std::set<int> expected = {PlotDataReducer::kCurveBuildDataReducerChannel};
      if (c.reduced) expected.insert(PlotDataReducer::kPlotDataReducerChannel);
      EXPECT_EQ(channels, expected);
    }
  }
}

TEST_F(DataReductionTest, ReducibleCurveKeepsEachBucketsLeastAndGreatestY) {
  RegressionMode();  // 2000 pixels
  const int n = 1000000;
  std::vector<double> x = Ramp(n), y(n);
  for (int i = 0; i < n; ++i) y[i] = 0.5 + 0.4 * std::sin(i * 0.0003);
  DataReductionResult r;
  ASSERT_TRUE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1), x, y, 0, n - 1, true));
  ASSERT_EQ(r.startIdxOfSegs, (std::vector<unsigned>{0}));
  ASSERT_EQ(r.reducedToOrigIdxMaps.size(), 1u);
  const auto& map = r.reducedToOrigIdxMaps[0];
  ASSERT_EQ(map.size(), r.m_x.size());
  // Replay the buckets: the samples in one column of the grid centred on multiples of the
  // stride from the left edge; each keeps its least and greatest y and its first and last.
  const double stride = 1.0 / 2000;
  auto column = [&](std::size_t k) { return std::floor(x[k] / stride + 0.5); };
  std::vector<unsigned> expected;
  std::size_t buckets = 0, extremesInside = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n);) {
    std::size_t j = i, lo = i, hi = i;
    for (; j < static_cast<std::size_t>(n) && column(j) == column(i); ++j) {
      if (y[j] < y[lo]) lo = j;
      if (y[j] > y[hi]) hi = j;
    }
    const std::set<std::size_t> keep = {i, lo, hi, j - 1};
    for (std::size_t k : keep) expected.push_back(static_cast<unsigned>(k));
    if ((lo != i && lo != j - 1) || (hi != i && hi != j - 1)) ++extremesInside;
    ++buckets;
    i = j;
  }
  EXPECT_LE(buckets, 2001u);
  EXPECT_GT(extremesInside, 0u);  // some extreme is neither end of its bucket
  std::vector<unsigned> kept;
  for (const auto& [k, sample] : map) kept.push_back(sample);
  EXPECT_EQ(kept, expected);
  for (std::size_t k = 0; k < r.m_x.size(); ++k) {
    EXPECT_EQ(r.m_x[k], x[map.at(static_cast<unsigned>(k))]);
    EXPECT_EQ(r.m_y[k], y[map.at(static_cast<unsigned>(k))]);
  }
}

TEST_F(DataReductionTest, UnreducibleCurveAlsoKeepsStrideExtremesAndAlternates) {
  RegressionMode();
  const int n = 10000;
  std::vector<double> x = Ramp(n), y(n, 0.5);
  y[5000] = 0.9;
  DataReductionResult r;
  ASSERT_TRUE(PlotDataReducer::Reduce(r, 100, Visible(0, 1, 0, 1), x, y, 0, n - 1, false));
  std::set<unsigned> samples;
  for (const auto& [k, sample] : r.reducedToOrigIdxMaps.at(0)) samples.insert(sample);
  EXPECT_TRUE(samples.count(5100));  // the spike, as sample offset + index
  EXPECT_TRUE(samples.count(100));
  EXPECT_LT(r.m_x.size(), static_cast<std::size_t>(n));
}

TEST_F(DataReductionTest, CurveLeavingAndReturningGivesTwoMappedSegments) {
  const int n = 5000;
  std::vector<double> x = Ramp(n), y(n, 0.5);
  for (int i = 2000; i < 3000; ++i) y[i] = 2.0;  // above the visible rectangle
  // A first defined run 0..99 and a second from 120: a gap wider than a pixel column.
  for (int i = 100; i < 120; ++i) y[i] = kNaN;
  CurveBuildTestSource source(x, y);
  CurveBuilder builder;
  EnableReduction(builder);
  SampleCurveDrawing drawing(1, &source);
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  // 0..99 is reduced as a part of the long curve; 120..4999 leaves and comes back.
  ASSERT_EQ(drawing.m_segments.size(), 3u);
  const auto& short_ = drawing.m_segments[0];
  const auto& first = drawing.m_segments[1];
  const auto& second = drawing.m_segments[2];
  ASSERT_TRUE(short_.reduced && first.reduced && second.reduced);
  EXPECT_EQ(short_.map.begin()->second, 0u);
  EXPECT_EQ(first.map.rbegin()->second, 2000u);  // ends with the first point outside
  EXPECT_EQ(second.map.begin()->second, 2999u);  // starts with the last one outside
  EXPECT_EQ(first.map.begin()->second, 120u);
  EXPECT_EQ(second.map.rbegin()->second, 4999u);
  for (const auto* s : {&short_, &first, &second}) {
    for (const auto& [k, sample] : s->map) {
      EXPECT_EQ(s->x.at(k), x[sample]);
      EXPECT_EQ(s->y.at(k), y[sample]);
    }
  }
  EXPECT_EQ(drawing.m_secondaryCalls, (std::vector<bool>{false, true}));
}

// A long curve is built in pieces, each cut where a bucket of the reducer starts: the drawing
// gets the very points that reducing the whole run at once gives.
TEST_F(DataReductionTest, ACurveBuiltInPiecesIsReducedAsAWhole) {
  const int n = 700000;  // more than two pieces
  std::vector<double> x = Ramp(n), y(n);
  for (int i = 0; i < n; ++i) y[i] = 0.5 + 0.3 * std::sin(i * 1e-4) + 0.01 * (i % 7);
  for (int i : {1234, 262143, 262144, 524287, 600001}) y[i] = 0.99;
  CurveBuildTestSource source(x, y);
  CurveBuilder builder;
  EnableReduction(builder);
  SampleCurveDrawing drawing(1, &source);
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  ASSERT_EQ(drawing.m_segments.size(), 1u);
  DataReductionResult whole;
  ASSERT_TRUE(PlotDataReducer::Reduce(whole, 0, Visible(0, 1, 0, 1), x, y, 0, n - 1, false));
  ASSERT_EQ(whole.reducedToOrigIdxMaps.size(), 1u);
  EXPECT_EQ(drawing.m_segments[0].map, whole.reducedToOrigIdxMaps[0]);
  EXPECT_EQ(drawing.m_segments[0].x, whole.m_x);
  EXPECT_EQ(drawing.m_segments[0].y, whole.m_y);
}

// Runs of a long curve are reduced each on its own where they are wider than a bucket: a gap
// between them is drawn as a gap however narrow, and every spike stays.
TEST_F(DataReductionTest, GapsBetweenWideRunsStayGaps) {
  const int n = 700000;
  std::vector<double> x = Ramp(n), y(n);
  for (int i = 0; i < n; ++i) y[i] = 0.5 + 0.3 * std::sin(i * 1e-4) + 0.01 * (i % 7);
  const std::vector<int> spikes = {1234, 300002, 600001};
  for (int i : spikes) y[i] = 0.99;
  y[300000] = kNaN;  // narrower than a bucket
  for (int i = 400000; i < 410000; ++i) y[i] = kNaN;
  CurveBuildTestSource source(x, y);
  CurveBuilder builder;
  EnableReduction(builder);
  SampleCurveDrawing drawing(1, &source);
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  ASSERT_EQ(drawing.m_segments.size(), 3u);
  EXPECT_EQ(drawing.m_segments[0].map.rbegin()->second, 299999u);
  EXPECT_EQ(drawing.m_segments[1].map.begin()->second, 300001u);
  EXPECT_LT(drawing.m_segments[1].map.rbegin()->second, 400000u);
  EXPECT_GE(drawing.m_segments[2].map.begin()->second, 410000u);
  std::set<unsigned> kept;
  for (const auto& s : drawing.m_segments) {
    unsigned previous = 0;
    for (const auto& [k, sample] : s.map) {
      EXPECT_EQ(s.x.at(k), x[sample]);
      EXPECT_EQ(s.y.at(k), y[sample]);
      EXPECT_TRUE(k == 0 || sample > previous) << "samples in order, each once";
      previous = sample;
      kept.insert(sample);
    }
  }
  for (int i : spikes) EXPECT_TRUE(kept.count(static_cast<unsigned>(i))) << i;
}

// A curve that a log axis cuts into thousands of short runs, each narrower than a pixel
// column, is reduced as one curve, across an undefined value among them too; a gap wider than
// a bucket keeps the runs apart.
TEST_F(DataReductionTest, ShortRunsOfALogAxisAreReducedTogether) {
  const int n = 200000;
  std::vector<double> x(n), y(n);
  for (int i = 0; i < n; ++i) {
    x[i] = i;
    y[i] = 1000 * std::sin(i / 4.0);  // positive about half the time: runs of a dozen samples
  }
  for (int i = 150000; i < 160000; ++i) y[i] = -1;  // no value the axis can show
  y[50001] = kNaN;
  CurveBuildTestSource source(x, y);
  CurveBuilder builder;
  builder.SetNormalization(false, 0, n - 1);
  builder.SetLogScaling(true, 1e-3, 1000);
  EnableReduction(builder);
  SampleCurveDrawing drawing(1, &source);
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  ASSERT_EQ(drawing.m_segments.size(), 2u);
  EXPECT_LT(drawing.m_segments[0].map.rbegin()->second, 150000u);
  EXPECT_GT(drawing.m_segments[1].map.begin()->second, 159999u);
  std::size_t points = 0;
  double top = 0;
  for (const auto& s : drawing.m_segments) {
    points += s.x.size();
    for (double v : s.y) top = std::max(top, v);
  }
  EXPECT_LE(points, 8u * 1920 + 16) << "reduced, not the " << n / 2 << " positive samples";
  EXPECT_NEAR(top, 1.0, 1e-6) << "the peaks stay";
}

TEST_F(DataReductionTest, SegmentAcrossACornerIsKeptWithinTheSlack) {
  struct Case {
    double lift;
    std::size_t kept;
  };
  // From left of the rectangle to above it, through (or just past) the corner (0, 1), on a
  // curve reduced along both axes (one reduced along X alone is cut at the X edges only).
  for (const Case& c : {Case{0.0, 2}, Case{5e-14, 2}, Case{1e-9, 0}}) {
    const std::vector<double> x = {-0.1, 0.2}, y = {0.9 + c.lift, 1.2 + c.lift};
    DataReductionResult r;
    ASSERT_TRUE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1), x, y, 0, 1, false));
    EXPECT_EQ(r.m_x.size(), c.kept) << c.lift;
  }
  EXPECT_TRUE(PlotAttributeUtil::IsInOpenRange(1.0 + 5e-14, 0, 1));
  EXPECT_FALSE(PlotAttributeUtil::IsInOpenRange(1.0 + 2e-13, 0, 1));
  EXPECT_EQ(PlotAttributeUtil::ComputeOutCode(2, 2, 0, 1, 0, 1), 5);
  EXPECT_EQ(PlotAttributeUtil::ComputeOutCode(-1, -1, 0, 1, 0, 1), 10);
  EXPECT_EQ(PlotAttributeUtil::ComputeOutCode(1, 0, 0, 1, 0, 1), 0);
}

TEST_F(DataReductionTest, RatioFollowsTheMostZoomedView) {
  Provider p;
  DataReductionConfig c;
  c.Compute(p, 1);  // no controller: everything visible
  EXPECT_TRUE(c.m_enabled);
  EXPECT_EQ(c.m_ratio, 1.0);
  p.m_controllers = {CameraController(0, 1, 0, 1), CameraController(0, 1, 0, 1)};
  c.Compute(p, 1);
  EXPECT_EQ(c.m_ratio, 1.0);
  p.m_controllers[1] = CameraController(0.2f, 0.3f, 0, 1);
  c.Compute(p, 1);
  EXPECT_TRUE(c.m_enabled);
  EXPECT_NEAR(c.m_ratio, 10.0, 1e-5);
  EXPECT_EQ(c.m_visibleXMax, 1.0);

  // Ten times the buckets: a fully visible ramp keeps ten times the points.
  RegressionMode();
  std::vector<double> x = Ramp(200000), y = x;
  DataReductionResult one, ten;
  ASSERT_TRUE(PlotDataReducer::Reduce(one, 0, Visible(0, 1, 0, 1, 1), x, y, 0, 199999, true));
  ASSERT_TRUE(
      PlotDataReducer::Reduce(ten, 0, Visible(0, 1, 0, 1, c.m_ratio), x, y, 0, 199999, true));
  EXPECT_NEAR(static_cast<double>(ten.m_x.size()) / one.m_x.size(), 10.0, 0.1);

  p.m_controllers[1] = CameraController(0.5f, 0.5f, 0, 1);  // zero width
  c.Compute(p, 1);
  EXPECT_FALSE(c.m_enabled);
  EXPECT_TRUE(diag::AssertSink::Has("std::fabs(minDelX) >= DBL_MIN && \"camera width not zero\""));
}

// Views that tell their viewports give the pixel columns of the densest one across the visible
// width; a curve reduced along X alone then takes that many buckets, never more than the
// screen gives, and one reduced along both axes keeps the screen's count.
TEST_F(DataReductionTest, PixelColumnsOfTheViewsSetTheGridAlongX) {
  Provider p;
  DataReductionConfig c;
  struct Case {
    std::vector<CameraController> views;
    double columns;
  };
  const Case cases[] = {
      {{}, 0.0},
      {{CameraController(0, 1, 0, 1)}, 0.0},  // no viewport
      {{CameraController(0, 1, 0, 1, 800)}, 800.0},
      {{CameraController(0, 1, 0, 1, 800), CameraController(0, 1, 0, 1)}, 0.0},
      // Zoomed ten times on 500 pixels: 5000 columns across the whole width.
      {{CameraController(0, 1, 0, 1, 800), CameraController(0.2f, 0.3f, 0, 1, 500)}, 5000.0},
  };
  for (const Case& k : cases) {
    p.m_controllers = k.views;
    c.Compute(p, 1);
    EXPECT_NEAR(c.m_pixelColumns, k.columns, 1e-3) << k.views.size() << " views";
  }

  RegressionMode();  // 2000 pixels
  const int n = 100000;
  std::vector<double> x = Ramp(n), y(n);
  for (int i = 0; i < n; ++i) y[i] = std::sin(i * 0.01);
  // Buckets along X alone keep a sample in every column: count the columns that kept one.
  auto columnsKept = [&](const DataReductionResult& r, double buckets) {
    std::set<long> columns;
    for (double v : r.m_x) columns.insert(std::lround(v * buckets));
    return columns.size();
  };
  struct Grid {
    double pixelColumns, ratio;
    bool reducible;
    double buckets;
  };
  // A view wider than the screen (3000 columns on a screen of 2000) takes its own columns.
  const Grid grids[] = {{0, 1, true, 2000},    {700, 1, true, 700},   {700.0000001, 1, true, 700},
                        {3000, 1, true, 3000}, {3000, 2, true, 3000}, {700, 1, false, 2000}};
  for (const Grid& g : grids) {
    DataReductionConfig v = Visible(0, 1, -1, 1, g.ratio);
    v.m_pixelColumns = g.pixelColumns;
    EXPECT_EQ(PlotDataReducer::BucketCount(v, 2000, g.reducible), g.buckets) << g.pixelColumns;
    if (!g.reducible) continue;
    DataReductionResult r;
    ASSERT_TRUE(PlotDataReducer::Reduce(r, 0, v, x, y, 0, n - 1, true));
    EXPECT_EQ(columnsKept(r, g.buckets), static_cast<std::size_t>(g.buckets) + 1)
        << g.pixelColumns << ": one bucket per column, centred on each multiple of the stride";
  }
}

TEST_F(DataReductionTest, RunsThatCannotBeReducedAreDrawnWholeNotHung) {
  RegressionMode();
  const int n = 3000;
  std::vector<double> x = Ramp(n), y = Ramp(n);
  struct Case {
    DataReductionConfig config;
    const char* check;
  };
  const Case cases[] = {
      {Visible(kNaN, kNaN, 0, 1), "r.xMax > r.xMin && \"visible X range positive\""},
      {Visible(1, 0, 0, 1), "r.xMax > r.xMin && \"visible X range positive\""},
      {Visible(0, 1, 1, 0), "r.yMax > r.yMin && \"visible Y range positive\""},
      {Visible(0, 1, 0, 1, -1),
       "buckets >= 1 && std::isfinite(buckets) && \"bucket count positive and finite\""},
      {Visible(0, 1, 0, 1, kNaN),
       "buckets >= 1 && std::isfinite(buckets) && \"bucket count positive and finite\""},
  };
  for (const Case& c : cases) {
    diag::AssertSink::Reset();
    DataReductionResult r;
    EXPECT_FALSE(PlotDataReducer::Reduce(r, 0, c.config, x, y, 0, n - 1, true)) << c.check;
    EXPECT_TRUE(diag::AssertSink::Has(c.check)) << c.check;
  }
  // Through the stage: the run arrives whole.
  Provider p;
  p.m_controllers = {CameraController(1, 0, 0, 1)};  // inverted camera
  CurveBuildTestSource source(x, y);
  CurveBuilder builder;
  builder.SetupDataReduction(p, 1);
  SampleCurveDrawing drawing(1, &source);
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  ASSERT_EQ(drawing.m_segments.size(), 1u);
  EXPECT_FALSE(drawing.m_segments[0].reduced);
  EXPECT_EQ(drawing.m_segments[0].x.size(), static_cast<std::size_t>(n));
  EXPECT_TRUE(diag::AssertSink::Has("the run could not be reduced: it is drawn whole"));
}

TEST_F(DataReductionTest, DeepZoomReservesNoMoreThanTheRunEmits) {
  RegressionMode();
  std::vector<double> x = Ramp(5000), y = x;
  DataReductionResult r;
  // A camera 1e-6 wide in a unit view: ratio 1e6, two billion buckets.
  ASSERT_TRUE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1, 1e6), x, y, 0, 4999, true));
  EXPECT_LE(r.m_x.capacity(), 5000u);
  EXPECT_EQ(r.m_x.size(), 5000u);
}

TEST_F(DataReductionTest, BadRangesAndLengthsAreRefused) {
  DataReductionResult r;
  const std::vector<double> x = {0, 1}, y = {0};
  EXPECT_FALSE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1), x, y, 0, 0, true));
  EXPECT_TRUE(
      diag::AssertSink::Has("x.size() == y.size() && \"X and Y of a run have the same length\""));
  EXPECT_FALSE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1), x, x, 1, 0, true));
  EXPECT_FALSE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1), x, x, 0, 2, true));
  EXPECT_FALSE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0, 1), {}, {}, 0, 0, true));
  // A degenerate visible range is widened, not refused.
  EXPECT_TRUE(PlotDataReducer::Reduce(r, 0, Visible(0, 1, 0.5, 0.5), x, x, 0, 1, true));
}

// The reduction's walk written out plainly, step by step, for the point-for-point comparison
// below: a clip that passed points emits its stop, one that stopped where it started leaves the
// point to the bucket.
DataReductionResult PlainWalk(const DataReductionConfig& c, const std::vector<double>& x,
                              const std::vector<double>& y, std::size_t buckets, bool reducible) {
  const double sx = (c.m_visibleXMax - c.m_visibleXMin) / static_cast<double>(buckets);
  const double sy = (c.m_visibleYMax - c.m_visibleYMin) / static_cast<double>(buckets);
  // A curve reduced along X alone is cut to the visible X range only.
  const double yMin = reducible ? -HUGE_VAL : c.m_visibleYMin;
  const double yMax = reducible ? HUGE_VAL : c.m_visibleYMax;
  auto out = [&](std::size_t i) {
    return PlotAttributeUtil::ComputeOutCode(x[i], y[i], c.m_visibleXMin, c.m_visibleXMax, yMin,
                                             yMax);
  };
  auto crosses = [&](std::size_t p, int pc, std::size_t q) {
    if (pc & 3) {
      const double e = (pc & 1) ? yMax : yMin;
      const double at = x[p] + (e - y[p]) * (x[q] - x[p]) / (y[q] - y[p]);
      if (PlotAttributeUtil::IsInOpenRange(at, c.m_visibleXMin, c.m_visibleXMax)) return true;
    }
    if (pc & 12) {
      const double e = (pc & 4) ? c.m_visibleXMax : c.m_visibleXMin;
      const double at = y[p] + (e - x[p]) * (y[q] - y[p]) / (x[q] - x[p]);
      if (PlotAttributeUtil::IsInOpenRange(at, yMin, yMax)) return true;
    }
    return false;
  };
  DataReductionResult r;
  DataReductionResult::IndexMap map;
  unsigned segStart = 0;
  bool begun = false;
  auto emit = [&](std::size_t i) {
    map[static_cast<unsigned>(r.m_x.size()) - segStart] = static_cast<unsigned>(i);
    r.m_x.push_back(x[i]);
    r.m_y.push_back(y[i]);
  };
  auto begin = [&] {
    segStart = static_cast<unsigned>(r.m_x.size());
    r.startIdxOfSegs.push_back(segStart);
    map.clear();
    begun = true;
  };
  const std::size_t last = x.size() - 1;
  bool alongX = true;
  std::size_t i = 0;
  while (true) {
    // 1. Clip.
    std::size_t stop = i;
    bool found = out(i) == 0;
    for (std::size_t p = i; !found && p < last; ++p) {
      const int pc = out(p), qc = out(p + 1);
      if (qc == 0 || ((pc & qc) == 0 && crosses(p, pc, p + 1))) stop = p, found = true;
    }
    if (!found) {
      if (i != 0 && begun) emit(i);
      break;
    }
    // 2, 3.
    if (i == 0 && !begun) begin();
    if (stop > i) {
      if (i != 0) {
        emit(i);
        r.reducedToOrigIdxMaps.push_back(map);
        begin();
      }
      emit(stop);
      i = stop + 1;
    }
    if (i > last) break;
    // 4, 5.
    const std::vector<double>& a = alongX ? x : y;
    const std::vector<double>& b = alongX ? y : x;
    const double stride = alongX ? sx : sy;
    // A reducible curve is bucketed by the columns of a grid centred on multiples of the stride
    // from the left edge, each bucket keeping its first and last samples too; otherwise a bucket
    // runs while within one stride of its first sample and keeps its extremes both ways.
    auto column = [&](std::size_t k) { return std::floor((x[k] - c.m_visibleXMin) / sx + 0.5); };
    auto inBucket = [&](std::size_t k) {
      return reducible ? column(k) == column(i) : std::fabs(a[k] - a[i]) < stride;
    };
    std::size_t j = i + 1, lo = i, hi = i, aLo = i, aHi = i;
    for (; j <= last && inBucket(j); ++j) {
      if (b[j] < b[lo]) lo = j;
      if (b[j] > b[hi]) hi = j;
      if (a[j] < a[aLo]) aLo = j;
      if (a[j] > a[aHi]) aHi = j;
    }
    std::set<std::size_t> kept = {lo, hi};
    if (reducible) {
      kept.insert({i, j - 1});
    } else {
      kept.insert({aLo, aHi});
    }
    for (std::size_t k : kept) emit(k);
    if (!reducible) alongX = !alongX;
    i = j;
    if (i > last) break;
  }
  if (begun) r.reducedToOrigIdxMaps.push_back(map);
  return r;
}

TEST_F(DataReductionTest, TheWalkMatchesItsPlainReplayPointForPointOnAZoomedNoisyTrace) {
  RegressionMode();  // 2000 pixels: 2000 buckets at ratio 1
  const int n = 200000;
  std::vector<double> x = Ramp(n), y(n);
  unsigned noise = 12345;
  for (int i = 0; i < n; ++i) {
    noise = noise * 1103515245u + 12345u;
    y[i] = 0.5 + 0.3 * std::sin(i * 0.001) + 0.05 * ((noise >> 16) % 1000 / 1000.0 - 0.5);
  }
  // Zoomed in both directions: the curve leaves and enters the window again and again, and is
  // cut there unless it is reduced along X alone.
  const DataReductionConfig zoomed = Visible(0.3, 0.6, 0.55, 0.65);
  for (bool reducible : {true, false}) {
    DataReductionResult r;
    ASSERT_TRUE(PlotDataReducer::Reduce(r, 0, zoomed, x, y, 0, n - 1, reducible));
    const DataReductionResult expected = PlainWalk(zoomed, x, y, 2000, reducible);
    if (reducible)
      ASSERT_EQ(expected.startIdxOfSegs.size(), 1u);
    else
      ASSERT_GT(expected.startIdxOfSegs.size(), 10u);
    EXPECT_EQ(r.startIdxOfSegs, expected.startIdxOfSegs) << reducible;
    EXPECT_EQ(r.reducedToOrigIdxMaps, expected.reducedToOrigIdxMaps) << reducible;
    EXPECT_EQ(r.m_x, expected.m_x) << reducible;
    EXPECT_EQ(r.m_y, expected.m_y) << reducible;
  }
}

// A run reduced from its values before normalisation (only the kept points divided) gives the
// very points, samples and last bucket that reducing the normalised run gives: over the whole
// view and a zoom, for X that repeats values or whose spacing grows (no bucket as long as the
// last), and for Y whose neighbouring values divide alike (a far minimum), where the first
// sample of a bucket's least value is not that of its least value before the division; with
// and without the extremes of Y kept block by block (blocks that start before the run, a
// bucket's least value in a block before its first exact one).
TEST_F(DataReductionTest, AReductionOfValuesBeforeNormalisationGivesTheNormalisedRunsPoints) {
  RegressionMode();  // 2000 buckets at ratio 1
  struct Case {
    const char* name;
    double xMin, xSpan, yMin, ySpan;
    int repeatX;    // each X value this many times
    double growth;  // how much X's spacing grows (shrinks, below 0) over the run
    double yScale;  // the noise's size
    DataReductionConfig view;
  };
  const int n = 300000;
  const Case cases[] = {
      {"noise", 5.0, n * 1e-3, -1.5, 3.0, 1, 0, 1.0, Visible(0, 1, 0, 1)},
      {"zoom", 5.0, n * 1e-3, -1.5, 3.0, 1, 0, 1.0, Visible(0.25, 0.6, 0.4, 0.45)},
      {"repeated x", 5.0, n * 1e-3, -1.5, 3.0, 7, 0, 1.0, Visible(0, 1, 0, 1)},
      {"growing spacing", 5.0, n * 2e-3, -1.5, 3.0, 1, 3.0, 1.0, Visible(0.1, 0.7, 0, 1)},
      {"shrinking spacing", 5.0, n * 0.55e-3, -1.5, 3.0, 1, -0.45, 1.0, Visible(0, 1, 0, 1)},
      {"values that divide alike", 0.0, n * 1e-3, -1e6, 2e6, 1, 0, 1e-9, Visible(0, 1, 0, 1)},
      {"constant", 0.0, n * 1e-3, -1.0, 2.0, 1, 0, 0.0, Visible(0, 1, 0, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> rawX(n), rawY(n), x(n), y(n);
    unsigned noise = 777;
    for (int i = 0; i < n; ++i) {
      noise = noise * 1103515245u + 12345u;
      const double k = (i / c.repeatX) * c.repeatX;
      rawX[i] = c.xMin + k * 1e-3 * (1 + c.growth * k / n);
      rawY[i] = c.yScale * (std::sin(i * 0.002) + ((noise >> 16) % 1000 / 1000.0 - 0.5));
      x[i] = (rawX[i] - c.xMin) / c.xSpan;
      y[i] = (rawY[i] - c.yMin) / c.ySpan;
    }
    // The run: the samples inside the visible X range.
    std::size_t first = 0, last = n - 1;
    while (x[first] < c.view.m_visibleXMin) ++first;
    while (x[last] > c.view.m_visibleXMax) --last;
    DataReductionResult expected;
    PlotDataReducer::LastBucket expectedLast;
    ASSERT_TRUE(
        PlotDataReducer::Reduce(expected, 3, c.view, x, y, first, last, true, &expectedLast));
    EXPECT_GT(expected.m_x.size(), 1000u);
    // The extremes of every block of 64 values from the first sample, as the bounds pass keeps
    // them for the column.
    constexpr std::size_t kBlock = 64;
    std::vector<double> ranges;
    for (std::size_t b = 0; b < n; b += kBlock) {
      const auto from = rawY.begin() + static_cast<long>(b);
      const auto to = rawY.begin() + static_cast<long>(std::min<std::size_t>(n, b + kBlock));
      ranges.push_back(*std::min_element(from, to));
      ranges.push_back(*std::max_element(from, to));
    }
    for (bool kept : {false, true}) {
      SCOPED_TRACE(kept ? "with the blocks' extremes" : "from the values");
      PlotDataReducer::Unnormalised values;
      values.x = rawX.data() + first;
      values.y = rawY.data() + first;
      values.xMin = c.xMin, values.xSpan = c.xSpan, values.yMin = c.yMin, values.ySpan = c.ySpan;
      if (kept) values.ranges = ranges.data(), values.origin = first, values.rangeBlock = kBlock;
      // The run's vectors from its first sample: the blocks do not start with it.
      const std::vector<double> runX(x.begin() + static_cast<long>(first), x.end()),
          runY(y.begin() + static_cast<long>(first), y.end());
      DataReductionResult got;
      PlotDataReducer::LastBucket gotLast;
      ASSERT_TRUE(PlotDataReducer::Reduce(got, 3 + static_cast<long>(first), c.view, runX, runY, 0,
                                          last - first, true, &gotLast, &values));
      EXPECT_EQ(got.startIdxOfSegs, expected.startIdxOfSegs);
      EXPECT_EQ(got.reducedToOrigIdxMaps, expected.reducedToOrigIdxMaps);
      EXPECT_EQ(got.m_x, expected.m_x);
      EXPECT_EQ(got.m_y, expected.m_y);
      const std::size_t none = PlotDataReducer::LastBucket{}.start;
      EXPECT_EQ(gotLast.start == none ? none : gotLast.start + first, expectedLast.start);
      EXPECT_EQ(gotLast.kept, expectedLast.kept);
    }
  }
}

// A grid bucket holds the samples whose column, floor((x - origin) / stride + 0.5), is that of
// its first: also for values a unit in the last place either side of a column edge, on grids
// far from 0 and with strides that are not exact in binary, where a bound computed once would
// round the other way.
TEST_F(DataReductionTest, GridBucketsEndWhereTheColumnOfEachValueChanges) {
  struct Grid {
    double origin, stride;
    int firstColumn;
  };
  // The fourth and fifth put values a unit in the last place inside a column's computed edge
  // that divide into the next column.
  const Grid grids[] = {{0.0, 0.1, 3},
                        {-3.7, 1.0 / 3, 3},
                        {1e6, 7e-3, 3},
                        {0.054642826113214568, 350.60531307394911, 361},
                        {0.079229084198685421, 0.0004412632123592206, -308},
                        {5.0, 1e-300, 3}};
  for (const Grid& g : grids) {
    SCOPED_TRACE(testing::Message() << g.origin << " step " << g.stride);
    auto column = [&](double v) { return std::floor((v - g.origin) / g.stride + 0.5); };
    // Values around the edges of four columns: each edge, its neighbours and points between.
    std::vector<double> along;
    for (int c = g.firstColumn; c <= g.firstColumn + 3; ++c) {
      const double edge = g.origin + (c + 0.5) * g.stride;
      along.push_back(g.origin + c * g.stride);
      for (double v : {std::nextafter(edge, -HUGE_VAL), edge, std::nextafter(edge, HUGE_VAL)})
        along.push_back(v);
    }
    along.push_back(kNaN);
    along.push_back(along.back());
    for (std::size_t i = 0; i + 1 < along.size(); ++i) {
      std::size_t expected = i + 1;
      while (expected < along.size() && column(along[expected]) == column(along[i])) ++expected;
      EXPECT_EQ(PlotDataReducer::BucketEnd(along, i, along.size() - 1, g.origin, g.stride, true),
                expected)
          << "from " << i;
    }
  }
}

TEST_F(DataReductionTest, AVisibleRangeWithAnInfiniteEndIsRefusedNotWidened) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<double> x = Ramp(3000), y(3000, 0.5);
  for (const DataReductionConfig& c : {Visible(0, inf, 0, 1), Visible(0, 1, -inf, 0)}) {
    diag::AssertSink::Reset();
    DataReductionResult r;
    EXPECT_FALSE(PlotDataReducer::Reduce(r, 0, c, x, y, 0, x.size() - 1, true));
    EXPECT_EQ(diag::AssertSink::Count(), 1u);
  }
}

// A zoomed build of an ascending X column longer than the screen is wide reads only the samples
// inside the window (and one on each side); one whose X is not ascending walks them all, and a
// curve no longer than the screen is built whole (it is not built again for the next view).
TEST_F(DataReductionTest, AZoomedBuildTakesOnlyTheSamplesInsideTheWindow) {
  Provider zoomed;
  zoomed.m_controllers.emplace_back(0.5f, 0.5001f, 0.0f, 1.0f);
  struct Case {
    int points;
    bool ascending;
    std::size_t first, last;  // the samples drawn may lie only here
    bool reduced;
  };
  const Case cases[] = {{100000, true, 49999, 50010, false},
                        {100000, false, 49999, 99999, true},
                        {1000, true, 0, 999, false}};
  for (const Case& c : cases) {
    std::vector<double> x = Ramp(c.points), y = Ramp(c.points);
    if (!c.ascending) std::swap(x[10], x[11]);
    CurveBuildTestSource source(x, y);
    CurveBuilder builder;
    builder.SetNormalization(false, 0, 1);
    builder.SetNormalization(true, 0, 1);
    builder.SetupDataReduction(zoomed, 1);
    SampleCurveDrawing drawing(1, &source);
    ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
    std::set<std::size_t> samples;
    for (const auto& s : drawing.m_segments) {
      if (s.reduced) {
        for (const auto& [k, sample] : s.map) samples.insert(sample);
      } else {
        for (std::size_t k = 0; k < s.x.size(); ++k) samples.insert(s.offset + k);
      }
    }
    ASSERT_FALSE(samples.empty()) << c.points;
    EXPECT_GE(*samples.begin(), c.first) << c.points << c.ascending;
    EXPECT_LE(*samples.rbegin(), c.last) << c.points << c.ascending;
    EXPECT_EQ(drawing.m_segments.front().reduced, c.reduced) << c.points << c.ascending;
    if (!c.reduced) {
      for (std::size_t k = c.first + 1; k < c.last; ++k) EXPECT_TRUE(samples.count(k)) << k;
    }
  }
}

}  // namespace
