// The arithmetic behind the marker commands: every point at a curve's maximum or minimum,
// stepping a point marker along its curve (next, previous, last, peaks and minima) on a
// rectangular plot, and stepping an x-marker through its curve group's x values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PlotTestFixture.h"
#include "document/CCurveOperation.h"
#include "document/CMarkerCurveOperation.h"
#include "document/CXMarkerCurveOperation.h"
#include "kxcore/units/Units.h"
#include "plot/ICartesianAxisValueService.h"
#include "plot/ICurveManager.h"
#include "plot/IPlotCoordinate.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"
#include "support/NaN.h"

namespace {

// Tests three kinds of search: the extremes among a drawing's values, an x-marker's steps through
// a set of x values, and a point marker's moves along its curve. The first two run on small
// stand-alone services that supply points or x values directly. The last builds a plot with a fake
// owner, adds a curve and a marker, and runs one move at a time through a member pointer. One
// tolerance, 1e-6, is given to every operation, and the expected results depend on it.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kTolerance = 1e-6;

// A coordinate service that gives one drawing's points as (x, y) records.
class PointsCoordinate : public IPlotCoordinate {
 public:
  static constexpr long kDrawing = 7;
  // Each record is (index, y), so a point's index is also its x.
  explicit PointsCoordinate(const std::vector<double>& ys) {
    for (std::size_t i = 0; i < ys.size(); ++i)
      m_points.push_back({Value(static_cast<double>(i), Units::knone), Value(ys[i], Units::knone)});
  }
  bool GetCurveDataPoints(std::vector<std::vector<Value>>& points, unsigned& component,
                          long drawingID) const override {
    // Clearing comes before the id check, so a caller asking for an unknown drawing is not left
    // with old points.
    points.clear();
    if (drawingID != kDrawing) return false;
    points = m_points;
    // Component 1 selects y, the second entry of each (x, y) record.
    component = 1;
    return true;
  }
  std::vector<std::vector<Value>> m_points;
};

// Both index lists are compared in order, not as sets.
struct ExtremesCase {
  const char* what;
  std::vector<double> values;
  std::vector<unsigned> maxima;
  std::vector<unsigned> minima;
};

TEST(CurveOperationTest, EveryPointAtTheExtremeIsReportedInTheOrderMarkersArePlaced) {
  // With a tolerance of 1e-6, 5 and 5 + 5e-7 are both maxima, while 5 - 2e-6 is too far from 5 to
  // be one. Maxima are listed from the largest value, the later index first on a tie; minima on a
  // tie start with the earlier index.
  const ExtremesCase cases[] = {
      {"equal maxima: the later first", {1, 5, 3, 5, 2}, {3, 1}, {0}},
      {"equal minima: the earlier first", {4, 1, 3, 1, 2}, {0}, {1, 3}},
      {"within the tolerance: the larger first", {1, 5, 3, 5 + 5e-7, 2}, {3, 1}, {0}},
      {"just outside the tolerance", {5, 5 - 2e-6, 5 - 2e-6}, {0}, {1, 2}},
      {"non-finite values are never reported", {kNaN, 2, kInf, -kInf, 2, 7}, {5}, {1, 4}},
      {"no finite value", {kNaN, kInf, -kInf}, {}, {}},
      {"no points", {}, {}, {}},
  };
  for (const ExtremesCase& c : cases) {
    SCOPED_TRACE(c.what);
    const PointsCoordinate coordinate(c.values);
    const CCurveOperation operation(PointsCoordinate::kDrawing, coordinate, kTolerance);
    // The 99 shows that the result replaces the vector's contents, also when nothing is found.
    std::vector<unsigned> found{99};
    EXPECT_EQ(operation.FindAllMaxima(found), c.maxima.size());
    EXPECT_EQ(found, c.maxima);
    found = {99};
    EXPECT_EQ(operation.FindAllMinima(found), c.minima.size());
    EXPECT_EQ(found, c.minima);
  }
}

TEST(CurveOperationTest, ValuesStopAtTheFirstRecordWithoutTheComponent) {
  PointsCoordinate coordinate({1, 9, 4, 20});
  // Only indexes 0 and 1 keep a value in reach, so the maximum is the 9 at index 1. Skipping the
  // short record instead of stopping would make index 3 the answer.
  coordinate.m_points[2].pop_back();  // (x) only: the 20 after it is not read
  const CCurveOperation operation(PointsCoordinate::kDrawing, coordinate, kTolerance);
  std::vector<unsigned> found;
  EXPECT_EQ(operation.FindAllMaxima(found), 1u);
  EXPECT_EQ(found, std::vector<unsigned>{1});

  // A drawing the service does not know has no values.
  const CCurveOperation unknown(8, coordinate, kTolerance);
  // The vector still holds index 1 from the call above, so the check that follows proves it is
  // cleared.
  EXPECT_EQ(unknown.FindAllMaxima(found), 0u);
  EXPECT_TRUE(found.empty());
}

// --- X-markers

// A curve group's value service: normalised x is SI x / 10.
class XValueService : public ICartesianAxisValueService {
 public:
  explicit XValueService(std::set<double> xs) : m_xs(std::move(xs)) {}
  const CartesianAxisDetails* GetAxisDetails(CartesianAxisType) const override { return nullptr; }
  double NormalizedToSI(CartesianAxisType axis, double n) const override {
    // Any axis but X gives NaN, so a query for the wrong axis cannot pass as a plausible value.
    return axis == AXIS_X ? n * 10 : kNaN;
  }
  double SIToNormalized(CartesianAxisType axis, double si) const override {
    return axis == AXIS_X ? si / 10 : kNaN;
  }
  int CollectXValues(std::set<double>& out) const override {
    out = m_xs;
    return static_cast<int>(out.size());
  }
  std::set<double> m_xs;
};

class XMarkerCurveOperationTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
  }
  void TearDown() override {
    // The plot was created with the fixture's owner, so it is released before the base class tears
    // down.
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  CXMarkerCurveOperation Operation(const XValueService& service) {
    return CXMarkerCurveOperation(Doc(*m_plot).GetDisplayDataManager(), service, 1, kTolerance);
  }
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

// When moves is false, to equals from: a refused step must leave the caller's value alone.
struct StepCase {
  const char* what;
  bool next;
  double from;
  bool moves;
  double to;
};

TEST_F(XMarkerCurveOperationTest, StepsThroughTheGroupsXValuesAndWrapsAtTheEnds) {
  const XValueService service({0.1, 0.2, 0.4});
  const CXMarkerCurveOperation operation = Operation(service);
  // The normalised values 0.1, 0.2 and 0.4 are 1, 2 and 4 in SI, the unit of from and to. The
  // offset 5e-6 is 5e-7 once normalised, which is what brings it within 1e-6. Wrapping needs a
  // start on an end point: 4 goes on to 1, but 5, outside the range, does not move.
  const StepCase cases[] = {
      {"next from a point", true, 1.0, true, 2.0},
      {"next from between two points", true, 3.0, true, 4.0},
      {"next from the last point wraps", true, 4.0, true, 1.0},
      {"next from just beside a point, within the tolerance", true, 1.0 + 5e-6, true, 2.0},
      {"next from below all points", true, 0.5, false, 0.5},
      {"next from above all points", true, 5.0, false, 5.0},
      {"previous from a point", false, 2.0, true, 1.0},
      {"previous from between two points", false, 3.0, true, 2.0},
      {"previous from the first point wraps", false, 1.0, true, 4.0},
      {"previous from above all points", false, 5.0, false, 5.0},
      {"previous from below all points", false, 0.5, false, 0.5},
  };
  for (const StepCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The step reads its start from x and writes its result back there, so each case works on a
    // copy.
    double x = c.from;
    EXPECT_EQ(c.next ? operation.GetNextDataPoint(x) : operation.GetPreviousDataPoint(x), c.moves);
    EXPECT_DOUBLE_EQ(x, c.to);
  }
  // Neither 0 is a data point, so the checks below show that both values were written.
  double first = 0;
  double last = 0;
  ASSERT_TRUE(operation.GetFirstDataPoint(first));
  ASSERT_TRUE(operation.GetLastDataPoint(last));
  EXPECT_DOUBLE_EQ(first, 1.0);
  EXPECT_DOUBLE_EQ(last, 4.0);
}

TEST_F(XMarkerCurveOperationTest, AGroupWithoutDataPointsGivesNoValue) {
  const XValueService service({});
  const CXMarkerCurveOperation operation = Operation(service);
  // All four calls share this value, so one check at the end shows that none of them changed it.
  double x = 3.0;
  EXPECT_FALSE(operation.GetFirstDataPoint(x));
  EXPECT_FALSE(operation.GetLastDataPoint(x));
  EXPECT_FALSE(operation.GetNextDataPoint(x));
  EXPECT_FALSE(operation.GetPreviousDataPoint(x));
  EXPECT_EQ(x, 3.0);
}

// --- Point markers on a rectangular plot

constexpr long kTraceID = 1;

class MarkerCurveOperationTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 400, 300);
    // The plot gets its parent and size here, before any test adds a curve to it.
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
  }
  void TearDown() override {
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  PlotDoc& DocOf() { return Doc(*m_plot); }
  // One trace with x 0, 1, 2, ... and the given y; the marker position of its curve.
  AString AddCurve(const std::vector<double>& y, long traceID = kTraceID) {
    // x is the index itself, so on a curve without gaps a move's index and sweep value agree.
    std::vector<double> x;
    for (std::size_t i = 0; i < y.size(); ++i) x.push_back(static_cast<double>(i));
    // The owner is given the trace, its sweep values and the range of curve 1 before the plot adds
    // the trace under the same trace and curve ids.
    FakePlotOwner::Trace& trace = m_owner.AddTrace(traceID, L"T" + std::to_wstring(traceID));
    m_owner.SetPrimarySweepValues(traceID, x);
    trace.curveRanges[1] = {0, static_cast<long>(y.size())};
    const long source = m_plot->AddTrace(L"", L"y", L"", static_cast<unsigned>(y.size()),
                                         x.cbegin(), y.cbegin(), Units::knone, rep::kY1Axis,
                                         TRACE_CONTINUOUS, 0, false, traceID, 1, true, nullptr);
    // A negative result means that no source was made.
    EXPECT_GE(source, 0);
    m_plot->UpdatePlot(true, nullptr);
    // Markers are placed by this text, the curve's name followed by its coordinate part, and not
    // by the source id.
    return DocOf().GetCurveManager()->GetCurveName(source) + L" : Cartesian";
  }
  // A marker on the curve at the sweep value; its id.
  long AddMarker(const AString& curve, const wchar_t* sweep, const wchar_t* name = L"m1") {
    AString error;
    EXPECT_EQ(Markers().AddMarker(error, name, curve, sweep), 0) << error.ToUtf8();
    return Markers().GetMarkerIDByName(name);
  }
  MarkerMgr& Markers() { return DocOf().GetDisplayDataManager().GetMarkerMgrForEdit(); }

  // What one operation answers for a marker at the sweep value: "index@sweep" or "-1".
  using Move = int (CMarkerCurveOperation::*)(Value&);
  // Builds a new operation for each move, so nothing carries over from one call to the next but
  // the marker itself.
  std::string Run(Move move, long markerID) {
    CMarkerCurveOperation operation(markerID, DocOf(), kTolerance);
    // No curve here has a sweep value of -99, so a move that returned an index without setting the
    // sweep would show up as "2@-99".
    Value sweep(-99.0, Units::knone);
    const int index = (operation.*move)(sweep);
    // A failed move is reported by its index alone; the sweep value is left out.
    if (index < 0) return std::to_string(index);
    char text[64];
    std::snprintf(text, sizeof text, "%d@%g", index, sweep.GetValue());
    return text;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
};

struct MoveCase {
  const char* what;
  const wchar_t* from;
  int (CMarkerCurveOperation::*move)(Value&);
  const char* expected;
};

TEST_F(MarkerCurveOperationTest, StepsToNeighboursWrappingAtTheEnds) {
  const AString curve = AddCurve({0, 2, 1, 3, 1});
  // EditMarker below changes an existing marker, so one has to be placed first.
  AddMarker(curve, L"0");
  // The curve has points 0 to 4. From 2.5 the moves go to the neighbours 2 and 3, so a marker
  // between points is not first snapped to one and then stepped.
  const MoveCase cases[] = {
      {"next", L"1", &CMarkerCurveOperation::MoveToNextDataPoint, "2@2"},
      {"next from the last wraps to the first", L"4", &CMarkerCurveOperation::MoveToNextDataPoint,
       "0@0"},
      {"previous", L"3", &CMarkerCurveOperation::MoveToPreviousDataPoint, "2@2"},
      {"previous from the first wraps to the last", L"0",
       &CMarkerCurveOperation::MoveToPreviousDataPoint, "4@4"},
      {"last", L"1", &CMarkerCurveOperation::MoveToLastDataPoint, "4@4"},
      {"between points, previous goes to the point below", L"2.5",
       &CMarkerCurveOperation::MoveToPreviousDataPoint, "2@2"},
      {"between points, next goes to the point above", L"2.5",
       &CMarkerCurveOperation::MoveToNextDataPoint, "3@3"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    AString error;
    ASSERT_EQ(Markers().EditMarker(error, L"m1", curve, c.from), 0) << error.ToUtf8();
    EXPECT_EQ(Run(c.move, Markers().GetMarkerIDByName(L"m1")), c.expected);
  }
}

TEST_F(MarkerCurveOperationTest, PeaksAndMinimaAreSoughtFromTheMarkersPoint) {
  //                          0  1  2  3  4  5  6  7
  const AString curve = AddCurve({0, 2, 1, 1, 4, 3, 5, 6});
  // This id is used after every EditMarker below, so the edit has to keep it.
  const long marker = AddMarker(curve, L"0");
  // Peaks lie at 1 and 4, and the curve ends rising at 7. From 5, the peak at 4 is directly before
  // the marker and is passed over, giving 1. The minimum at 5 is passed over from 6 in the same
  // way, giving 3. The flat stretch 2 to 3 yields whichever end the search meets first: 2 going
  // forward, 3 going back.
  const MoveCase cases[] = {
      {"next peak from just before it finds it", L"0", &CMarkerCurveOperation::MoveToNextPeak,
       "1@1"},
      {"a flat stretch after a fall still leads to the next peak", L"1",
       &CMarkerCurveOperation::MoveToNextPeak, "4@4"},
      {"next peak while rising to the end gives the last point", L"5",
       &CMarkerCurveOperation::MoveToNextPeak, "7@7"},
      {"nothing after the last point", L"7", &CMarkerCurveOperation::MoveToNextPeak, "-1"},
      {"next minimum", L"1", &CMarkerCurveOperation::MoveToNextMinimum, "2@2"},
      {"previous peak skips the peak just before and finds the one before it", L"5",
       &CMarkerCurveOperation::MoveToPreviousPeak, "1@1"},
      {"previous minimum", L"6", &CMarkerCurveOperation::MoveToPreviousMinimum, "3@3"},
      {"nothing before the first point", L"0", &CMarkerCurveOperation::MoveToPreviousPeak, "-1"},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    AString error;
    // Each case starts from its own sweep value, so the order of the cases does not matter.
    ASSERT_EQ(Markers().EditMarker(error, L"m1", curve, c.from), 0) << error.ToUtf8();
    EXPECT_EQ(Run(c.move, marker), c.expected);
  }
}

TEST_F(MarkerCurveOperationTest, AGapInTheDataNeitherStopsASearchNorIsChosen) {
  //                          0  1  2     3  4
  const AString curve = AddCurve({0, 2, kNaN, 1, 3});
  const long marker = AddMarker(curve, L"1");
  // From the peak at 1 the curve falls across the gap to 3 and rises to the end at 4.
  EXPECT_EQ(Run(&CMarkerCurveOperation::MoveToNextPeak, marker), "3@4");
  // The index leaves out the gap but the sweep value does not: the point at sweep 3 is the third
  // one with data, so it has index 2.
  EXPECT_EQ(Run(&CMarkerCurveOperation::MoveToNextMinimum, marker), "2@3");
  EXPECT_EQ(Run(&CMarkerCurveOperation::MoveToNextDataPoint, marker), "2@3");
}

TEST_F(MarkerCurveOperationTest, AMarkerOffItsCurveChoosesNothing) {
  // The plot does have a curve, so the failures below come from the marker not being on it.
  AddCurve({0, 2, 1});
  AString error;
  // The position is given as two plain numbers instead of a curve name and a sweep value, which
  // makes a marker tied to no curve.
  ASSERT_EQ(Markers().AddMarker(error, L"free", L"1", L"2"), 0) << error.ToUtf8();
  const long free = Markers().GetMarkerIDByName(L"free");
  EXPECT_EQ(Run(&CMarkerCurveOperation::MoveToLastDataPoint, free), "-1");
  EXPECT_EQ(Run(&CMarkerCurveOperation::MoveToNextDataPoint, free), "-1");
  // An id that is no marker at all.
  EXPECT_EQ(Run(&CMarkerCurveOperation::MoveToLastDataPoint, 12345), "-1");
}

}  // namespace
