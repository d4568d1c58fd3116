// The constellation plot: axes crossing at the data origin, and discrete sampled traces shown
// one point per sampling period.
#include <gtest/gtest.h>

#include "CartesianAxisTestFixture.h"
#include "cartesian/ConstellationAxisPositioner.h"
#include "cartesian/ConstellationCurveDrawing.h"
#include "kxcore/diag/AssertSink.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CurveRenderAttribute.h"

namespace cartesian_test {
namespace {

// Adds the sub-view controller whose camera decides where the data origin appears. A test first
// places the origin with PlaceZero and then asks a positioner for the axis positions.
class ConstellationTest : public CartesianAxisFixture {
 protected:
  void SetUp() override {
    CartesianAxisFixture::SetUp();
    m_controller = &m_subViews.Add(kViewID);
  }
  // Camera window in normalised units placed so that zero of X and Y1 sits at the given
  // fractions of the visible ranges.
  void PlaceZero(double atX, double atY) {
    // Zero is first expressed as a fraction of the full data range, then the window is shifted so
    // that this fraction lands at the wanted place. With data from -1 to 3, nx is 0.25; for atX =
    // 0.5 the window runs from -0.25 to 0.75, and zero lies in its middle.
    const CartesianAxisDetails* x = m_group->GetAxisDetails(AXIS_X);
    const CartesianAxisDetails* y = m_group->GetAxisDetails(AXIS_Y1);
    const double nx = (0.0 - x->m_dataMinUN) / (x->m_dataMaxUN - x->m_dataMinUN);
    const double ny = (0.0 - y->m_dataMinUN) / (y->m_dataMaxUN - y->m_dataMinUN);
    const auto x0 = static_cast<float>(nx - atX), y0 = static_cast<float>(ny - atY);
    // The window is exactly one unit wide and high. Only because of that do atX and atY need no
    // scaling when they are subtracted above.
    m_controller->SetCurrentCameraSettings(x0, x0 + 1.0f, y0, y0 + 1.0f, 0.0f, 1.0f, false);
  }
  // Built anew for each query from the shared group and controller, so a call to PlaceZero between
  // two queries needs no further update.
  ConstellationAxisPositioner Positioner() {
    return ConstellationAxisPositioner(m_group.get(), m_controller, kGrid);
  }
  PlotSubViewController* m_controller = nullptr;
};

// The expected values follow from the grid rectangle, which runs from 1000 to 9000 in X and from
// 2000 to 9000 in Y. Half-way across is 1000 + 0.5 * 8000 = 5000, and a quarter of the way up is
// 2000 + 0.25 * 7000 = 3750.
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
  // Fraction -0.3 lies before the left edge and 1.4 beyond the top one, so the positions are the
  // edges themselves and can be compared exactly.
  EXPECT_EQ(x, 1000.0f);
  EXPECT_EQ(y, 9000.0f);
  EXPECT_FALSE(diag::AssertSink::Has("pAxDet"));
}

// A value service without axis details makes both queries return false and report an assertion.
// The outputs start at 42 and 43 to show that a failed query leaves them unwritten.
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

// Prepares a discrete trace sampled every 10 sweep units from 0. A test sets the sweep values,
// makes a curve from index ranges and then reads back the points drawn; the sweep column, not the
// x of a vertex, decides which points remain.
class ConstellationCurveTest : public CartesianAxisFixture {
 protected:
  static constexpr long kTrace = 7;
  static constexpr long kCurveID = 1;

  void SetUp() override {
    CartesianAxisFixture::SetUp();
    // The same ID goes to the render attribute in SetType and to the data source in MakeCurve. If
    // they differed, the curve would not find the trace type set here.
    m_sourceID = DocI().GetCurveDataSourceID(kTrace, kCurveID);
    FakePlotOwner::Trace& trace = m_owner.AddTrace(kTrace, L"T");
    // The trace keeps a pointer to the fixture's column, so values given later through SetSweep
    // reach it without another registration.
    trace.primarySweepColumn = &m_column;
    trace.sampling[kCurveID] = {.period = 10.0, .start = 0.0, .kind = 1};
    SetType(TRACE_DISCRETE);
  }
  // The curve was given raw pointers to the source, the group and the document, so it goes first,
  // then the source, and the base fixture's objects last.
  void TearDown() override {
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
  }
  // A curve whose segments cover the given sweep index ranges; x of a vertex is its index.
  void MakeCurve(const std::vector<std::pair<long, long>>& segments) {
    // Two dummy samples are enough, because the vertices to be drawn are added to the curve
    // directly below.
    m_source = std::make_unique<CurveBuildTestSource>(std::vector<double>{0, 1},
                                                      std::vector<double>{0, 1}, m_sourceID);
    m_curve = std::make_unique<ConstellationCurveDrawing>(1, nullptr, m_group.get(), m_source.get(),
                                                          30.0f, &DocI());
    // The count passed is one less than the number of vertices: the range {10, 12} gives vertices
    // 10, 11 and 12 and passes 2.
    for (const auto& [first, last] : segments) {
      std::vector<double> xs, ys;
      for (long i = first; i <= last; ++i) xs.push_back(static_cast<double>(i)), ys.push_back(0.5);
      m_curve->AddSegment(nullptr, first, 0, static_cast<unsigned>(last - first), xs, ys);
    }
  }
  // The x of every point drawn.
  std::vector<double> Points() {
    std::vector<double> xs;
    const std::vector<vgl_DrawCall> calls = DrawOn(*m_curve);
    // Each point takes three consecutive floats, of which the first is x. The loop bound skips an
    // incomplete triple at the end.
    for (const vgl_DrawCall* c : Of(calls, vgl_Op::PolyPoint))
      for (std::size_t i = 0; i + 2 < c->f.size(); i += 3) xs.push_back(c->f[i]);
    return xs;
  }
  static std::vector<double> Range(int n) {
    std::vector<double> v;
    for (int i = 0; i < n; ++i) v.push_back(i);
    return v;
  }

  long m_sourceID = 0;
  DoubleColumn m_column;
  std::unique_ptr<CurveBuildTestSource> m_source;
  std::unique_ptr<ConstellationCurveDrawing> m_curve;
};

// The sweep values equal their indices, 0 to 34, so with a period of 10 the points fall at 0, 10,
// 20 and 30; the next would be at 40, past the end.
TEST_F(ConstellationCurveTest, OnePointPerPeriodAfterEachSegmentsFirst) {
  SetSweep(Range(35));
  MakeCurve({{0, 34}});
  EXPECT_EQ(Points(), (std::vector<double>{0, 10, 20, 30}));
}

// Indices 10 and 11 both hold 20 and index 12 holds 21. The second segment therefore draws its
// first vertex, skips the repeated value at 11 and draws 12.
TEST_F(ConstellationCurveTest, ARepeatedSweepValueGivesNoPoint) {
  std::vector<double> sweep = Range(10);
  for (double v : {20.0, 20.0, 21.0}) sweep.push_back(v);
  SetSweep(sweep);
  MakeCurve({{0, 9}, {10, 12}});
  EXPECT_EQ(Points(), (std::vector<double>{0, 10, 12}));
}

TEST_F(ConstellationCurveTest, PlainCurvesWhereSamplingDoesNotApply) {
  // A sweep step not below the period: every point.
  std::vector<double> coarse;
  // The sweep step is 10, exactly the period, which is the boundary case: all five vertices are
  // drawn.
  for (int i = 0; i < 5; ++i) coarse.push_back(10.0 * i);
  SetSweep(coarse);
  MakeCurve({{0, 4}});
  EXPECT_EQ(Points().size(), 5u);
  // A continuous trace is a line.
  SetSweep(Range(35));
  // The sweep is the one that thins a discrete trace to four points, so the trace type alone is
  // what turns the result into a line.
  SetType(TRACE_CONTINUOUS);
  MakeCurve({{0, 34}});
  EXPECT_TRUE(Points().empty());
  EXPECT_FALSE(Of(DrawOn(*m_curve), vgl_Op::PolyLine).empty());
  EXPECT_FALSE(diag::AssertSink::Has("nSize >= nPnts"));
}

// Five sweep values cannot serve 20 vertices. The mismatch is reported as an assertion, and all 20
// vertices are still drawn instead of the column being read past its end.
TEST_F(ConstellationCurveTest, AShortSweepColumnGivesThePlainCurve) {
  SetSweep(Range(5));
  MakeCurve({{0, 19}});
  EXPECT_EQ(Points().size(), 20u);
  EXPECT_TRUE(diag::AssertSink::Has("nSize >= nPnts"));
}

}  // namespace
}  // namespace cartesian_test
