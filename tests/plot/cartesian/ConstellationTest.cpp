// The constellation plot: axes crossing at the data origin, and discrete sampled traces shown
// one point per sampling period.
#include <gtest/gtest.h>

#include "CartesianAxisTestFixture.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "cartesian/ConstellationCurveDrawing.h"
#include "interaction/MarkerPlacement.h"
#include "kxcore/diag/AssertSink.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveRenderAttribute.h"

namespace cartesian_test {
namespace {

class ConstellationTest : public CartesianAxisFixture {
 protected:
  void SetUp() override {
    CartesianAxisFixture::SetUp();
    m_controller = &m_subViews.Add(kViewID);
  }
  // Camera window in normalised units placed so that zero of X and Y1 sits at the given
  // fractions of the visible ranges.
  void PlaceZero(double atX, double atY) {
    const CartesianAxisDetails* x = m_group->GetAxisDetails(AXIS_X);
    const CartesianAxisDetails* y = m_group->GetAxisDetails(AXIS_Y1);
    const double nx = (0.0 - x->m_dataMinUN) / (x->m_dataMaxUN - x->m_dataMinUN);
    const double ny = (0.0 - y->m_dataMinUN) / (y->m_dataMaxUN - y->m_dataMinUN);
    const auto x0 = static_cast<float>(nx - atX), y0 = static_cast<float>(ny - atY);
    m_controller->SetCurrentCameraSettings(x0, x0 + 1.0f, y0, y0 + 1.0f, 0.0f, 1.0f, false);
  }
  ConstellationAxisPositioner Positioner() {
    return ConstellationAxisPositioner(m_group.get(), m_controller, kGrid);
  }
  PlotSubViewController* m_controller = nullptr;
};

TEST_F(ConstellationTest, AxesCrossAtTheOriginAndStickToTheNearerEdgeWhenItLeavesTheView) {
  PlaceZero(0.5, 0.25);
  float x = -1.0f, y = -1.0f;
  ASSERT_TRUE(Positioner().GetYAxisX(x));
  ASSERT_TRUE(Positioner().GetXAxisY(y));
  EXPECT_NEAR(x, 5000.0f, 0.5f);
  EXPECT_NEAR(y, 2000.0f + 0.25f * 7000.0f, 0.5f);
  PlaceZero(-0.3, 1.4);  // panned: zero left of and above the view
  ASSERT_TRUE(Positioner().GetYAxisX(x));
  ASSERT_TRUE(Positioner().GetXAxisY(y));
  EXPECT_EQ(x, 1000.0f);
  EXPECT_EQ(y, 9000.0f);
  EXPECT_FALSE(diag::AssertSink::Has("pAxDet"));
}

TEST_F(ConstellationTest, MissingDetailsKeepTheAxisWhereItWas) {
  class NoDetails : public ICartesianAxisValueService {
   public:
    const CartesianAxisDetails* GetAxisDetails(CartesianAxisType) const override { return nullptr; }
    double NormalizedToSI(CartesianAxisType, double n) const override { return n; }
  } none;
  float x = 42.0f, y = 43.0f;
  EXPECT_FALSE(ConstellationAxisPositioner(&none, m_controller, kGrid).GetYAxisX(x));
  EXPECT_FALSE(ConstellationAxisPositioner(&none, m_controller, kGrid).GetXAxisY(y));
  EXPECT_EQ(x, 42.0f);
  EXPECT_EQ(y, 43.0f);
  EXPECT_TRUE(diag::AssertSink::Has("pAxDet"));
}

class ConstellationCurveTest : public CartesianAxisFixture {
 protected:
  static constexpr long kTrace = 7;
  static constexpr long kCurveID = 1;

  void SetUp() override {
    CartesianAxisFixture::SetUp();
    m_sourceID = DocI().GetCurveDataSourceID(kTrace, kCurveID);
    FakePlotOwner::Trace& trace = m_owner.AddTrace(kTrace, L"T");
    trace.primarySweepColumn = &m_column;
    m_trace = &trace;
    SetSampling(10.0, 0.0);
    SetType(TRACE_DISCRETE);
  }
  void SetSampling(double period, double start) {
    m_trace->sampling[kCurveID] = {.period = period, .start = start, .kind = 1};
  }
  void TearDown() override {
    if (m_curve) m_group->RemoveCurve(m_curve.get());
    m_curve.reset();
    m_source.reset();
    CartesianAxisFixture::TearDown();
  }
  void SetType(TraceType type) {
    bool created = false;
    CurveRenderAttribute* cra = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &cra, m_sourceID);
    cra->SetTraceType(type);
  }
  void SetSweep(const std::vector<double>& values) {
    FileColumnManager::LoadAndOptionallyUnloadCtxt scope(m_column);
    m_column.SetValues(values);
    m_trace->curveRanges[kCurveID] = {0, static_cast<long>(values.size())};
  }
  // A member curve of `samples` samples whose I (X) value is the sample's index and whose Q (Y)
  // value is 0.5, built only over the given sweep index ranges (as a reduced or zoomed build
  // keeps some of its samples); x of a built vertex is its index.
  void MakeCurve(long samples, const std::vector<std::pair<long, long>>& segments) {
    if (m_curve) m_group->RemoveCurve(m_curve.get());
    m_curve.reset();
    std::vector<double> is, qs;
    for (long i = 0; i < samples; ++i) is.push_back(static_cast<double>(i)), qs.push_back(0.5);
    m_source = std::make_unique<CurveBuildTestSource>(is, qs, m_sourceID);
    m_curve = std::make_unique<ConstellationCurveDrawing>(1, nullptr, m_group.get(), m_source.get(),
                                                          30.0f, &DocI());
    m_group->AddCurve(m_curve.get());
    m_group->EnsureValid(0);
    m_curve->ClearRenderData();
    for (const auto& [first, last] : segments) {
      std::vector<double> xs, ys;
      for (long i = first; i <= last; ++i) xs.push_back(static_cast<double>(i)), ys.push_back(0.5);
      m_curve->AddSegment(nullptr, first, 0, static_cast<unsigned>(last - first), xs, ys);
    }
  }
  // The I value (in data units) of every point drawn.
  std::vector<double> Points() {
    std::vector<double> xs;
    const std::vector<vgl_DrawCall> calls = DrawOn(*m_curve);
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyPoint))
      for (std::size_t i = 0; i + 2 < c->f.size(); i += 3)
        xs.push_back(m_group->NormalizedToSI(AXIS_X, c->f[i]));
    return xs;
  }
  std::size_t PointCount() {
    std::size_t n = 0;
    const std::vector<vgl_DrawCall> calls = DrawOn(*m_curve);
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyPoint)) n += c->f.size() / 3;
    return n;
  }
  static std::vector<double> Range(int n, double step = 1.0) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i * step);
    return v;
  }

  long m_sourceID = 0;
  FakePlotOwner::Trace* m_trace = nullptr;
  DoubleColumn m_column;
  std::unique_ptr<CurveBuildTestSource> m_source;
  std::unique_ptr<ConstellationCurveDrawing> m_curve;
};

// Each symbol instant takes the samples there, whatever the build kept of the curve: instants on
// samples up to rounding (a sweep step of 0.1 is not exact) take that sample, instants between
// samples their interpolation along the sweep. A point snapped to (by its order among the points
// drawn) reads the same values, not those of the built point or sample of that order.
TEST_F(ConstellationCurveTest, OnePointPerSymbolInstantFromTheSamples) {
  struct Case {
    const char* name;
    double start;
    std::vector<std::pair<long, long>> built;
    std::vector<double> points;
  };
  const Case cases[] = {
      {"instants on samples", 0.5, {{0, 34}}, {5, 15, 25}},
      {"only part of the curve built", 0.5, {{0, 3}, {30, 34}}, {5, 15, 25}},
      {"instants between samples", 0.55, {{0, 34}}, {5.5, 15.5, 25.5}},
      {"instants a little past samples", 0.5 + 1e-5, {{0, 34}}, {5.0001, 15.0001, 25.0001}},
  };
  SetSweep(Range(35, 0.1));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSampling(1.0, c.start);
    MakeCurve(35, c.built);
    const std::vector<double> got = Points();
    ASSERT_EQ(got.size(), c.points.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.points[i], 1e-6);
    for (unsigned k = 0; k < c.points.size(); ++k) {
      std::vector<Value> snapped;
      ASSERT_TRUE(m_group->GetSnappedPointValues(snapped, *m_curve, 0, k)) << k;
      ASSERT_EQ(snapped.size(), 2u);
      EXPECT_NEAR(snapped[0].GetValue(), c.points[k], 1e-9) << k;
      EXPECT_EQ(snapped[1].GetValue(), 0.5) << k;
    }
    // A marker placed on a snapped point takes the sweep value of its instant (or sample).
    for (unsigned k = 0; k < c.points.size(); ++k) {
      CPlotSnappedData snap;
      snap.m_kind = CPlotSnappedData::kCurveDataPoint;
      snap.m_pCurveDrawing = m_curve.get();
      snap.m_index1 = static_cast<int>(k);
      snap.m_index3 = static_cast<int>(k);  // the order among the points: not a sample of it
      Value sweep;
      ASSERT_TRUE(marker_placement::GetSnappedSweepValue(DocI(), snap, sweep)) << k;
      EXPECT_NEAR(sweep.GetValue(), c.points[k] / 10, 1e-12) << k;
    }
    std::vector<Value> none;
    EXPECT_FALSE(
        m_group->GetSnappedPointValues(none, *m_curve, 0, static_cast<unsigned>(c.points.size())));
  }
}

// An instant within a millionth of the sample step from a sample takes that sample (the two differ
// by rounding only); one a little further off lies between two samples; none lies outside.
TEST(ConstellationSymbolPlace, AnInstantWithinAMillionthOfTheStepTakesTheSample) {
  const std::vector<double> sweep = {0.0, 0.1, 0.2, 0.30000000000000004, 0.4};
  struct Case {
    double instant;
    bool found;
    std::size_t index, next;
  };
  const Case cases[] = {
      {0.3, true, 3, 3},           // on sample 3 up to rounding
      {0.3 - 0.9e-7, true, 3, 3},  // 0.9e-6 steps before it
      {0.3 - 1.1e-7, true, 2, 3},  // 1.1e-6 steps before it: between
      {0.2 + 0.9e-7, true, 2, 2},  // just after sample 2
      {0.25, true, 2, 3},          // half-way
      {0.0, true, 0, 0},           // the first sample
      {-0.5e-7, true, 0, 0},       // before it up to rounding
      {-1e-3, false, 0, 0},        // before the samples
      {0.4 + 0.5e-7, true, 4, 4},  // after the last up to rounding
      {0.41, false, 0, 0},         // after the samples
  };
  for (const Case& c : cases) {
    CurveSampleReader::Place place;
    ASSERT_EQ(ConstellationCurveDrawing::SymbolPlace(place, sweep, c.instant), c.found)
        << c.instant;
    if (!c.found) continue;
    EXPECT_EQ(place.m_index, c.index) << c.instant;
    EXPECT_EQ(place.m_next, c.next) << c.instant;
  }
  // Exactly a millionth of a step of 1 before the first sample or after the last (both
  // differences exact): the bound itself takes the sample.
  const double bound = ConstellationCurveDrawing::kOnSample;
  CurveSampleReader::Place place;
  ASSERT_TRUE(ConstellationCurveDrawing::SymbolPlace(place, {0.0, 1.0, 2.0}, -bound));
  EXPECT_EQ(place.m_index, 0u);
  EXPECT_EQ(place.m_next, 0u);
  ASSERT_TRUE(ConstellationCurveDrawing::SymbolPlace(place, {-2.0, -1.0, 0.0}, bound));
  EXPECT_EQ(place.m_index, 2u);
  EXPECT_EQ(place.m_next, 2u);
}

TEST_F(ConstellationCurveTest, PlainCurvesWhereSamplingDoesNotApply) {
  // A sweep step not below the period: every point.
  std::vector<double> coarse;
  for (int i = 0; i < 5; ++i) coarse.push_back(10.0 * i);
  SetSweep(coarse);
  MakeCurve(5, {{0, 4}});
  EXPECT_EQ(PointCount(), 5u);
  // A continuous trace is a line.
  SetSweep(Range(35));
  SetType(TRACE_CONTINUOUS);
  MakeCurve(35, {{0, 34}});
  EXPECT_EQ(PointCount(), 0u);
  EXPECT_FALSE(Of(DrawOn(*m_curve), vgl_Op::PolyLine).empty());
  EXPECT_FALSE(diag::AssertSink::Has("nSize >= nPnts"));
}

TEST_F(ConstellationCurveTest, AShortSweepColumnGivesThePlainCurve) {
  SetSweep(Range(5));
  MakeCurve(20, {{0, 19}});
  EXPECT_EQ(PointCount(), 20u);
  EXPECT_TRUE(diag::AssertSink::Has("nSize >= nPnts"));
}

}  // namespace
}  // namespace cartesian_test
