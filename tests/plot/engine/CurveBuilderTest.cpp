// The curve build pipeline: runs of defined values, clamping, log scaling, normalisation, polar
// transforms, record columns and bounds queries, as the curve drawing receives them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "CurveBuildTestSource.h"
#include "engine/CurveBuilder.h"
#include "engine/ICartesianYAxisOverrider.h"
#include "engine/ICurveVisualYScalingContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "kxcore/units/Units.h"
#include "kxpost/column/ArcColumn.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/column/RegionColumn.h"
#include "plot/CurveProbe.h"
#include "plot/ICartesianCurveGroup.h"
#include "support/NaN.h"
#include "support/ProcessStateTest.h"
#include "support/samplekind/SampleCurveDrawing.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
using Segment = SampleCurveDrawing::Segment;
using CurveBuilderTest = ProcessStateTest;

std::vector<double> Iota(int n) {
  std::vector<double> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

// The segments a build hands the drawing.
std::vector<Segment> Build(CurveBuilder& builder, CurveBuildTestSource& source) {
  SampleCurveDrawing drawing(1, &source);
  EXPECT_TRUE(builder.Build(drawing, nullptr, nullptr));
  return drawing.m_segments;
}

TEST_F(CurveBuilderTest, DefinedRunsSplitAtNaNUnlessTheOptionIsOff) {
  std::vector<double> y = Iota(10);
  y[3] = y[7] = kNaN;
  CurveBuildTestSource source(Iota(10), y);
  CurveBuilder builder;
  std::vector<Segment> segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 3u);
  const long offsets[] = {0, 4, 8};
  const std::size_t sizes[] = {3, 3, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(segs[i].offset, offsets[i]);
    ASSERT_EQ(segs[i].x.size(), sizes[i]);
    EXPECT_EQ(segs[i].x.front(), offsets[i]);
    EXPECT_FALSE(segs[i].reduced);
  }
  builder.SetOptionFlag(false);
  segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].offset, 0);
  EXPECT_EQ(segs[0].x.size(), 10u);
  EXPECT_TRUE(std::isnan(segs[0].y[3]));
}

// A run longer than the one before it is copied whole into the builder's kept storage, and an
// infinity far into the longer run still ends its finite run.
TEST_F(CurveBuilderTest, LongerRunAfterShorterOneIsCopiedWholeAndChecked) {
  const std::vector<double> all = Iota(10001);
  std::vector<double> y = all;
  y[1000] = kNaN;
  y[9500] = kInf;
  CurveBuildTestSource source(all, y);
  CurveBuilder builder;
  builder.SetClamp(true, false, 1000.0);
  for (int build = 0; build < 2; ++build) {
    const std::vector<Segment> segs = Build(builder, source);
    ASSERT_EQ(segs.size(), 3u);
    const long firsts[] = {0, 1001, 9501};
    const long lasts[] = {999, 9499, 10000};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(segs[i].offset, firsts[i]);
      const std::vector<double> expected(all.begin() + firsts[i], all.begin() + lasts[i] + 1);
      EXPECT_EQ(segs[i].x, expected) << i;
      EXPECT_EQ(segs[i].y, expected) << i;
    }
  }
}

TEST_F(CurveBuilderTest, InfinitiesAreClampedOrEndTheFiniteRun) {
  struct Case {
    double infinity;
    bool clamp;
    std::size_t segments;
    double third;  // y of point 2 when it stays in its run
  };
  const Case cases[] = {{kInf, true, 1, 1000.0},
                        {-kInf, true, 1, -1000.0},
                        {kInf, false, 2, 0},
                        {-kInf, false, 2, 0}};
  for (const Case& c : cases) {
    CurveBuildTestSource source(Iota(4), {1, 2, c.infinity, 4});
    CurveBuilder builder;
    builder.SetClamp(true, c.clamp, -1000.0);
    const std::vector<Segment> segs = Build(builder, source);
    ASSERT_EQ(segs.size(), c.segments) << c.infinity << c.clamp;
    if (c.clamp) {
      EXPECT_EQ(segs[0].y[2], c.third);
    } else {
      EXPECT_EQ(segs[0].y, (std::vector<double>{1, 2}));
      EXPECT_EQ(segs[1].offset, 3);
    }
  }
  CurveBuilder builder;
  builder.SetClamp(true, false, 5.0);
  EXPECT_EQ(builder.GetClampConfig().m_yClampValue, std::numeric_limits<double>::max());
}

TEST_F(CurveBuilderTest, LogAxisMapsItsRangeAndCutsAtNonPositiveValues) {
  CurveBuildTestSource source({1, 10, -5, 100}, {0, 0, 0, 0});
  CurveBuilder builder;
  builder.SetLogScaling(false, 1, 100);
  std::vector<Segment> segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 2u);
  EXPECT_EQ(segs[0].x, (std::vector<double>{0.0, 0.5}));
  EXPECT_EQ(segs[0].offset, 0);
  EXPECT_EQ(segs[1].x, (std::vector<double>{1.0}));
  EXPECT_EQ(segs[1].offset, 3);

  builder.SetOptionFlag(false);
  segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 1u);
  ASSERT_EQ(segs[0].x.size(), 4u);
  EXPECT_TRUE(std::isnan(segs[0].x[2]));
  EXPECT_EQ(segs[0].x[3], 1.0);
  EXPECT_EQ(segs[0].y[2], 0.0);  // the other coordinate is still mapped
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(CurveBuilderTest, LogAxisStartingAtZeroIsReportedAndNotDrawn) {
  CurveBuildTestSource source({1, 10, 100}, {1, 2, 3});
  CurveBuilder builder;
  builder.SetLogScaling(false, 0, 100);
  EXPECT_TRUE(diag::AssertSink::Has("min > 0 && \"a log axis starts above zero\""));
  EXPECT_TRUE(Build(builder, source).empty());
  EXPECT_TRUE(
      diag::AssertSink::Has("LogRangeUsable(cfg.m_xMin, cfg.m_xMax) && \"usable log X range\""));
  diag::AssertSink::Reset();
  builder.SetLogScaling(true, 10, 1);  // inverted
  EXPECT_TRUE(
      diag::AssertSink::Has("AxisDisplayPolicy::WillEndValuesResultInPopulatedLogCurve(min, max)"));
}

TEST_F(CurveBuilderTest, PolarTransformsMapAngleAndMagnitude) {
  struct Case {
    bool slice;
    double min, max, x, y, ex, ey;
  };
  const double pi = std::numbers::pi;
  const Case cases[] = {
      {true, 0, 2, 0, 1, 0, 0.5},     // straight up at half radius
      {true, 1, 3, 0, 0.5, 0, 0},     // below the minimum: the centre
      {true, 0, 2, pi / 2, 2, 1, 0},  // clockwise from the top
      {false, 0, 2, 0, 2, 1, 0},      // polar: angle from the x axis
      {false, 0, 2, pi / 2, 1, 0, 0.5},
  };
  for (const Case& c : cases) {
    CurveBuildTestSource source({c.x}, {c.y});
    CurveBuilder builder;
    if (c.slice)
      builder.SetPolarSliceTransform(c.min, c.max);
    else
      builder.SetPolarTransform(c.max);
    const std::vector<Segment> segs = Build(builder, source);
    ASSERT_EQ(segs.size(), 1u);
    EXPECT_NEAR(segs[0].x[0], c.ex, 1e-12) << c.x << " " << c.y;
    EXPECT_NEAR(segs[0].y[0], c.ey, 1e-12) << c.x << " " << c.y;
  }
}

TEST_F(CurveBuilderTest, SliceWithoutWidthIsReportedAndDrawsNothing) {
  CurveBuildTestSource source({0, 1}, {1, 2});
  CurveBuilder builder;
  builder.SetPolarSliceTransform(2, 2);
  EXPECT_TRUE(diag::AssertSink::Has("minMag < maxMag && \"slice minimum below its maximum\""));
  EXPECT_EQ(builder.GetScreenTransformConfig().m_maxMag, 2.0);  // stored all the same
  EXPECT_TRUE(Build(builder, source).empty());
  EXPECT_TRUE(
      diag::AssertSink::Has("t.m_maxMag > t.m_minMag && \"slice maximum above its minimum\""));
}

TEST_F(CurveBuilderTest, NormalisationMapsRangesOntoTheUnitSquare) {
  CurveBuildTestSource source({10, 15, 20}, {-1, 0, 1});
  CurveBuilder builder;
  builder.SetNormalization(false, 10, 20);
  builder.SetNormalization(true, 5, 5);  // zero range: Y left alone
  const std::vector<Segment> segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].x, (std::vector<double>{0, 0.5, 1}));
  EXPECT_EQ(segs[0].y, (std::vector<double>{-1, 0, 1}));
}

TEST_F(CurveBuilderTest, ComponentsAndUnitsOfComplexData) {
  auto complex = CurveBuildTestSource::Complex({1, 2}, {{3, 4}, {0, -2}});
  CurveBuildTestSource& source = *complex;
  CurveBuilder builder;
  builder.SetComponentSources({0, 1}, {2, 1});  // X: real part of Y; Y: magnitude
  std::vector<Segment> segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_EQ(segs[0].x, (std::vector<double>{3, 0}));
  EXPECT_EQ(segs[0].y, (std::vector<double>{5, 2}));

  const Units::FullUnitType milli = Units::GetFullUnitType(L"mV", Units::kVoltageType);
  ASSERT_NE(milli, Units::knone);
  builder.SetConvertUnits(true);
  builder.SetYUnit(milli);
  segs = Build(builder, source);
  ASSERT_EQ(segs.size(), 1u);
  EXPECT_NEAR(segs[0].y[0], 5000.0, 1e-9);
}

TEST_F(CurveBuilderTest, BoundsSkipUndefinedValuesAndTellSmallestPositive) {
  CurveBuilder builder;
  CurveBuildTestSource negative({-1, 0, -3, kNaN}, {1, 2, 3, 4});
  double xMin = 0, xPos = 0, xMax = 0, yMin = 0, yPos = 0, yMax = 0;
  ASSERT_TRUE(builder.GetMinMax(negative, xMin, xPos, xMax, yMin, yPos, yMax, nullptr));
  EXPECT_EQ(xMin, -3);
  EXPECT_EQ(xMax, 0);
  EXPECT_TRUE(std::isnan(xPos));
  EXPECT_EQ(yPos, 1);
  EXPECT_EQ(yMax, 3);  // the sample with undefined X is no point

  CurveBuildTestSource empty({1, 2}, {kNaN, kNaN});
  double a = 42, b = 42, c = 42, d = 42;
  EXPECT_FALSE(builder.GetMinMax(empty, a, b, c, d, nullptr));
  EXPECT_EQ(a, 42);
  EXPECT_EQ(d, 42);
}

// A long trace is measured many values at a time: the undefined and infinite values in it, and
// the extremes next to them, must count as they do one value at a time.
TEST_F(CurveBuilderTest, BoundsOfALongTraceSkipEveryNonFinitePoint) {
  constexpr int kCount = 5000;
  struct Case {
    const char* what;
    int at;
    double x, y;
  };
  const Case cases[] = {
      {"clean", -1, 0, 0},
      {"NaN in X beside the largest Y", 1200, kNaN, 0},
      {"NaN in Y", 3001, 0, kNaN},
      {"infinite Y", 700, 0, kInf},
      {"negative infinite X", 4100, -kInf, 0},
      {"in the short tail", kCount - 3, 0, kInf},
  };
  for (const Case& c : cases) {
    std::vector<double> x(kCount), y(kCount);
    for (int i = 0; i < kCount; ++i) {
      x[i] = 0.5 * i - 20;
      y[i] = std::sin(0.01 * i) + (i % 7 ? 0.0 : 1e-3 * i);
    }
    y[1201] = 50;    // the largest Y, in the block of the NaN X
    y[1200] = 60;    // not a point when its X is undefined
    y[4100] = -70;   // not a point: its X is infinite
    x[40] = 1e-300;  // the smallest positive X
    if (c.at >= 0) {
      if (c.x != 0) x[c.at] = c.x;
      if (c.y != 0) y[c.at] = c.y;
    }
    double want[6] = {kInf, kInf, -kInf, kInf, kInf, -kInf};
    for (int i = 0; i < kCount; ++i) {
      if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
      const double v[2] = {x[i], y[i]};
      for (int axis = 0; axis < 2; ++axis) {
        double* w = want + 3 * axis;
        w[0] = std::min(w[0], v[axis]);
        if (v[axis] > 0) w[1] = std::min(w[1], v[axis]);
        w[2] = std::max(w[2], v[axis]);
      }
    }
    CurveBuildTestSource source(x, y);
    CurveBuilder builder;
    double got[6] = {};
    ASSERT_TRUE(builder.GetMinMax(source, got[0], got[1], got[2], got[3], got[4], got[5], nullptr))
        << c.what;
    for (int k = 0; k < 6; ++k) EXPECT_EQ(got[k], want[k]) << c.what << ", bound " << k;
  }
}

// The bounds pass also tells the X column whether it ascends, which a build's search for the
// samples of a zoomed window relies on: it must say what the column's own look says, wherever
// the values fall and wherever a NaN is.
TEST_F(CurveBuilderTest, TheBoundsPassTellsTheXColumnWhetherItAscends) {
  constexpr int kCount = 3000;
  struct Case {
    const char* what;
    int at;  // where X is changed, -1 for nowhere
    double x;
  };
  const Case cases[] = {
      {"ascending", -1, 0},
      {"falls inside a block", 700, 0.0},
      {"falls at the first value after a block", 1024, 0.0},
      {"falls in the short tail", kCount - 2, 1e9},
      {"NaN inside", 1500, kNaN},
      {"NaN first", 0, kNaN},
      {"equal neighbours", 900, 899.0},
  };
  for (const Case& c : cases) {
    std::vector<double> x(kCount), y(kCount);
    for (int i = 0; i < kCount; ++i) {
      x[i] = i;
      y[i] = std::sin(0.01 * i);
    }
    if (c.at >= 0) x[c.at] = c.x;
    CurveBuildTestSource measured(x, y), fresh(x, y);
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(
        {measured.GetXColumn(), fresh.GetXColumn()});
    CurveBuilder builder;
    double a = 0, b = 0, d = 0, e = 0;
    ASSERT_TRUE(builder.GetMinMax(measured, a, b, d, e, nullptr)) << c.what;
    EXPECT_EQ(measured.GetXColumn()->IsAscending(), fresh.GetXColumn()->IsAscending()) << c.what;
    EXPECT_EQ(fresh.GetXColumn()->IsAscending(), c.at < 0 || c.x == 899.0) << c.what;
  }
}

// The bounds pass also tells the Y column whether every value is finite, which spares a long
// curve's build its own check, and keeps the extremes of each block of its values for the
// reduction: it must say so exactly when it is so, keep every block's true extremes (also
// those of a block it measured again for a NaN in X, and of the short tail), and no longer once
// the values change.
TEST_F(CurveBuilderTest, TheBoundsPassTellsTheYColumnWhetherEveryValueIsFinite) {
  constexpr int kCount = 70001;
  struct Case {
    const char* what;
    int at;  // where a value is changed, -1 for nowhere
    bool inY;
    double value;
  };
  const Case cases[] = {
      {"all finite", -1, true, 0},           {"NaN inside a block", 700, true, kNaN},
      {"infinity first", 0, true, -kInf},    {"infinity in the short tail", kCount - 1, true, kInf},
      {"NaN in X alone", 1500, false, kNaN}, {"infinite X alone", 2000, false, kInf},
  };
  for (const Case& c : cases) {
    std::vector<double> x(kCount), y(kCount);
    for (int i = 0; i < kCount; ++i) {
      x[i] = i;
      y[i] = std::sin(0.01 * i);
    }
    if (c.at >= 0) (c.inY ? y : x)[c.at] = c.value;
    CurveBuildTestSource source(x, y);
    const auto* yColumn = dynamic_cast<const DoubleColumn*>(source.GetYColumn());
    ASSERT_NE(yColumn, nullptr);
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope({source.GetXColumn(), yColumn});
    EXPECT_FALSE(yColumn->IsKnownFinite()) << c.what;
    CurveBuilder builder;
    double a = 0, b = 0, d = 0, e = 0;
    ASSERT_TRUE(builder.GetMinMax(source, a, b, d, e, nullptr)) << c.what;
    EXPECT_EQ(yColumn->IsKnownFinite(), c.at < 0 || !c.inY) << c.what;
    const double* ranges = yColumn->KnownBlockRanges();
    EXPECT_EQ(ranges != nullptr, c.at < 0 || !c.inY) << c.what;
    constexpr std::size_t kBlock = DoubleColumn::kRangeBlock;
    for (std::size_t b = 0; ranges != nullptr && b * kBlock < kCount; ++b) {
      const auto from = y.begin() + static_cast<long>(b * kBlock);
      const auto to =
          y.begin() + static_cast<long>(std::min<std::size_t>(kCount, (b + 1) * kBlock));
      ASSERT_EQ(ranges[2 * b], *std::min_element(from, to)) << c.what << ", block " << b;
      ASSERT_EQ(ranges[2 * b + 1], *std::max_element(from, to)) << c.what << ", block " << b;
    }
    const_cast<DoubleColumn*>(yColumn)->SetValues(y);
    EXPECT_FALSE(yColumn->IsKnownFinite()) << c.what << ", after a change";
    EXPECT_EQ(yColumn->KnownBlockRanges(), nullptr) << c.what << ", after a change";
  }
}

// Bounds are read from the columns value by value; they must be the extents of exactly the
// values a build draws, whatever the components, units, clamping and gaps.
TEST_F(CurveBuilderTest, BoundsAreTheExtentsOfWhatABuildDraws) {
  const Units::FullUnitType milli = Units::GetFullUnitType(L"mV", Units::kVoltageType);
  ASSERT_NE(milli, Units::knone);
  struct Case {
    const char* what;
    bool complex;
    BaseCurveBuilder::ComponentSource x, y;
    bool clampY, convert, split;
  };
  const Case cases[] = {
      {"real values with gaps and infinities", false, {0, 0}, {0, 1}, false, false, true},
      {"infinities clamped", false, {0, 0}, {0, 1}, true, false, true},
      {"display units", false, {0, 0}, {0, 1}, false, true, true},
      {"magnitude in decibels of real values", false, {0, 0}, {5, 1}, false, false, true},
      {"X from the Y column", false, {0, 1}, {2, 1}, false, false, true},
      {"imaginary part and magnitude", true, {1, 1}, {2, 1}, false, false, true},
      {"real part, units, clamped", true, {0, 0}, {0, 1}, true, true, true},
      {"phase", true, {0, 0}, {3, 1}, false, false, true},
      {"continuous angle", true, {0, 0}, {4, 1}, false, false, true},
      {"runs not split", false, {0, 0}, {0, 1}, false, false, false},
  };
  const std::vector<double> x = {-2, 1, kNaN, 3, 4, 5, 6, 7, -kInf, 9};
  const std::vector<double> y = {0.5, -kInf, 2, kNaN, -3, 0, 8, kInf, 1, -0.25};
  std::vector<AComplex<double>> yc;
  for (std::size_t i = 0; i < y.size(); ++i) yc.emplace_back(y[i], i % 3 ? -y[i] : kNaN);
  for (const Case& c : cases) {
    auto source = c.complex ? CurveBuildTestSource::Complex(x, yc)
                            : std::make_unique<CurveBuildTestSource>(x, y);
    CurveBuilder builder;
    builder.SetComponentSources(c.x, c.y);
    builder.SetClamp(true, c.clampY, 100);
    builder.SetConvertUnits(c.convert);
    if (c.convert) builder.SetYUnit(milli);
    builder.SetOptionFlag(c.split);
    // The extents of the finite values drawn, per axis.
    double want[6] = {kInf, kInf, -kInf, kInf, kInf, -kInf};
    for (const Segment& seg : Build(builder, *source)) {
      for (int axis = 0; axis < 2; ++axis) {
        for (double v : axis == 0 ? seg.x : seg.y) {
          if (!std::isfinite(v)) continue;
          double* w = want + 3 * axis;
          w[0] = std::min(w[0], v);
          if (v > 0) w[1] = std::min(w[1], v);
          w[2] = std::max(w[2], v);
        }
      }
    }
    double got[6] = {};
    ASSERT_TRUE(builder.GetMinMax(*source, got[0], got[1], got[2], got[3], got[4], got[5], nullptr))
        << c.what;
    for (int k = 0; k < 6; ++k) {
      if (std::isinf(want[k]))
        EXPECT_TRUE(std::isnan(got[k])) << c.what << ", bound " << k;
      else
        EXPECT_DOUBLE_EQ(got[k], want[k]) << c.what << ", bound " << k;
    }
  }
}

TEST_F(CurveBuilderTest, ABuildLoadsEachColumnOnceAndOnlyWhileBuilding) {
  CurveBuildTestSource source(Iota(5), Iota(5));
  const unsigned xLoads = source.m_x.GetLoadCount(), yLoads = source.m_y->GetLoadCount();
  CurveBuilder builder;
  Build(builder, source);
  EXPECT_EQ(source.m_x.GetLoadCount(), xLoads + 1);
  EXPECT_EQ(source.m_y->GetLoadCount(), yLoads + 1);
  EXPECT_FALSE(source.m_x.IsLoaded());
  EXPECT_FALSE(source.m_y->IsLoaded());
}

TEST_F(CurveBuilderTest, UnacceptedColumnKindsBuildNothing) {
  auto source = CurveBuildTestSource::WithRecords<CircleColumn>(
      Iota(1), std::vector<CircleParam>{{{1, 1}, 2}});
  CurveBuilder builder;
  SampleCurveDrawing drawing(1, source.get());
  EXPECT_FALSE(builder.Build(drawing, nullptr, nullptr));
  EXPECT_EQ(drawing.m_clearCalls, 1);
  builder.AddColumnKind(3);
  EXPECT_TRUE(builder.AcceptsSource(*source));
  builder.ClearColumnKinds();
  EXPECT_FALSE(builder.AcceptsSource(*source));
}

TEST_F(CurveBuilderTest, RecordColumnsReachTheDrawingWithRadiiOverTheXRange) {
  auto circles = CurveBuildTestSource::WithRecords<CircleColumn>(
      Iota(1), std::vector<CircleParam>{{{2, 1}, 2}});
  auto arcs = CurveBuildTestSource::WithRecords<ArcColumn>(Iota(1), std::vector<ArcParam>(1));
  auto regions =
      CurveBuildTestSource::WithRecords<RegionColumn>(Iota(1), std::vector<RegionParam>(1));
  CurveBuilder builder;
  builder.AddColumnKind(3);
  builder.AddColumnKind(4);
  builder.AddColumnKind(5);
  builder.SetNormalization(false, 1, 5);
  SampleCurveDrawing c(1, circles.get()), a(2, arcs.get()), r(3, regions.get());
  EXPECT_TRUE(builder.Build(c, nullptr, nullptr));
  EXPECT_TRUE(builder.Build(a, nullptr, nullptr));
  EXPECT_TRUE(builder.Build(r, nullptr, nullptr));
  ASSERT_EQ(c.m_circles.size(), 1u);
  EXPECT_EQ(c.m_circles[0].GetRadius(), 0.5);
  EXPECT_EQ(a.m_arcs.size(), 1u);
  EXPECT_EQ(r.m_regions.size(), 1u);
  // Bounds of records are not collected.
  double v = 0;
  EXPECT_FALSE(builder.GetMinMax(*circles, v, v, v, v, nullptr));
  EXPECT_TRUE(diag::AssertSink::Has("bounds of record columns come from their own records"));
}

TEST_F(CurveBuilderTest, ABuildClearsTheDrawingAndItsProbeGeometry) {
  CurveBuildTestSource source(Iota(3), Iota(3));
  SampleCurveDrawing drawing(7, &source);
  CurveProbe probe;
  probe.AddCurveVertices(7, {1, 2}, {1, 2}, 0);
  probe.AddCurveVertices(8, {1}, {1}, 0);
  drawing.SetSecondaryFlag(true);
  CurveBuilder builder;
  ASSERT_TRUE(builder.Build(drawing, &probe, nullptr));
  EXPECT_EQ(drawing.m_clearCalls, 1);
  EXPECT_FALSE(drawing.m_secondaryFlag);
  EXPECT_FALSE(probe.HasPart(7));
  EXPECT_TRUE(probe.HasPart(8));
  EXPECT_EQ(drawing.m_segments.size(), 1u);
}

// A Cartesian group whose visual scaling doubles the Y of curve 1; its axes scale nothing.
class ScalingGroup : public ICartesianCurveGroup,
                     public ICartesianYAxisOverrider,
                     public ICurveVisualYScalingContext {
 public:
  long GetSubViewID() const override { return 1; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext&) const override {
    return nullptr;
  }
  void BeginInteractiveDrag(const IPlotRefreshContext&) override {}
  void EndInteractiveDrag(const IPlotRefreshContext&) override {}
  void OnCameraChanged(const IPlotRefreshContext&, long) override {}
  bool Synchronize(IVelmarCommand*) override { return false; }
  int GetNumCurves() const override { return 1; }
  void InitializeSubViewController(IPlotSubViewRenderController&) override {}
  void GetViewWindow(float&, float&, float&, float&, const IPlotRefreshContext&) const override {}
  bool IsPointInGroup(int, int, const IPlotRefreshContext&, const IDraw3DDevice*) const override {
    return false;
  }
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType) const override { return nullptr; }
  double NormalizedToSI(CartesianAxisType, double v) const override { return v; }
  const ICartesianYAxisOverrider* GetYAxisOverrider() const override { return this; }
  double GetAxisScaleFactor(int) const override { return 3.0; }
  const ICurveVisualYScalingContext* GetVisualYScalingContext() const override { return this; }
  bool HasScaling() const override { return true; }
  double GetScale(long drawingID) const override { return drawingID == 1 ? 2.0 : 1.0; }
};

TEST_F(CurveBuilderTest, YMultiplierAppliesOnceToEveryFiniteRun) {
  CurveBuildTestSource source(Iota(7), {1, 2, kNaN, 3, kInf, 4, 5});
  ScalingGroup group;
  SampleCurveDrawing drawing(1, &source, nullptr, &group);
  CurveBuilder builder;
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  std::vector<double> x, y;
  drawing.GetAllPoints(x, y);
  EXPECT_EQ(drawing.GetNumSegments(), 3u);
  EXPECT_EQ(y, (std::vector<double>{2, 4, 6, 8, 10}));
  // Not on a log Y axis.
  builder.SetLogScaling(true, 1, 100);
  ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr));
  y.clear();
  drawing.GetAllPoints(x, y);
  EXPECT_EQ(y.front(), 0.0);
}

// A normalised build hands on exactly (v - min) / span of the value each earlier stage made:
// the plain values as they are, and infinities clamped, values converted to a display unit or
// multiplied by the group's factor before they are divided. A quotient differs in its last bit
// from a product by 1 / span for some of these values, which would move a drawn point.
TEST_F(CurveBuilderTest, NormalisedValuesAreTheQuotientsOfWhatTheStagesBeforeMade) {
  const std::vector<double> y = {0.1, 0.7, 0.3, 0.9, 0.2, 0.65, 0.35, 0.55};
  const double yMin = 0.1, yMax = 0.9, span = yMax - yMin;
  const Units::FullUnitType milli = Units::GetFullUnitType(L"mV", Units::kVoltageType);
  ASSERT_NE(milli, Units::knone);
  struct Case {
    const char* name;
    double infinity;           // put in place of y[3] when not 0
    bool convert;              // Y in mV
    bool scaled;               // the group's display factor of 2
    std::vector<double> made;  // the values before normalisation
  };
  std::vector<double> clamped = y, converted = y, doubled = y;
  clamped[3] = 1000.0;
  for (double& v : converted) v *= 1000.0;
  for (double& v : doubled) v *= 2.0;
  const Case cases[] = {{"plain", 0, false, false, y},
                        {"clamped infinity", kInf, false, false, clamped},
                        {"display unit", 0, true, false, converted},
                        {"display factor", 0, false, true, doubled}};
  bool aProductDiffers = false;
  for (const Case& c : cases) {
    std::vector<double> given = y;
    if (c.infinity != 0) given[3] = c.infinity;
    CurveBuildTestSource source(Iota(static_cast<int>(y.size())), given);
    ScalingGroup group;
    SampleCurveDrawing drawing(1, &source, nullptr, c.scaled ? &group : nullptr);
    CurveBuilder builder;
    builder.SetClamp(true, true, 1000.0);
    builder.SetNormalization(false, 0, 7);
    builder.SetNormalization(true, yMin, yMax);
    builder.SetConvertUnits(c.convert);
    if (c.convert) builder.SetYUnit(milli);
    ASSERT_TRUE(builder.Build(drawing, nullptr, nullptr)) << c.name;
    std::vector<double> xs, ys;
    drawing.GetAllPoints(xs, ys);
    ASSERT_EQ(ys.size(), y.size()) << c.name;
    for (std::size_t i = 0; i < y.size(); ++i) {
      EXPECT_EQ(xs[i], static_cast<double>(i) / 7) << c.name << " point " << i;
      EXPECT_EQ(ys[i], (c.made[i] - yMin) / span) << c.name << " point " << i;
      aProductDiffers = aProductDiffers || ys[i] != (c.made[i] - yMin) * (1 / span);
    }
  }
  EXPECT_TRUE(aProductDiffers) << "the values tell a quotient from a product";
}

}  // namespace
