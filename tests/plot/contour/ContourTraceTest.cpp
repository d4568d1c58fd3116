// Contour traces through the host wrapper and the contour data source: the source's faces and
// block, the host's level limits on automatic scaling, the attributes a new curve gets,
// repeated adds, updates and accumulation.
#include <memory>
#include <vector>

#include "PlotTestFixture.h"
#include "TraceTestKind.h"
#include "attributes/DefaultCurveStyle.h"
#include "contour/CContourDataSource.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/DataExchange.h"
#include "kxpost/column/DoubleColumn.h"
#include "kxpost/column/FileColumnManager.h"
#include "plot/CContourAttribute.h"
#include "plot/CContourCurveRenderAttribute.h"
#include "plot/IContourDataSourceVisitor.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/TraceType.h"

namespace {

// Both the recording kind and SetPlotType take this number, so the plot in these tests is of the
// very kind the override covers.
constexpr int kRectangular = 1;
// An axis handed in with every add and update, so that the curve's Cartesian attribute can later
// be checked against it.
const rep::YAxis kY2 = static_cast<rep::YAxis>(2);
// Three X values and four Y values make a grid of 3 * 4 = 12 nodes. That is why the value vectors
// in these tests are built with twelve entries; a change to either axis has to be followed there.
const std::vector<double> kX{0, 1, 2};
const std::vector<double> kY{0, 1, 2, 3};

// Gives n evenly spaced values with both ends included; n must be at least 2, since n - 1 is the
// divisor. Multiplying before dividing keeps the last value equal to the upper end: Range(5, 6,
// 12) ends at 5 + 1 * 11 / 11 = 6. The exact comparisons of range ends rely on that.
std::vector<double> Range(double from, double to, int n) {
  std::vector<double> out;
  for (int i = 0; i < n; ++i) out.push_back(from + (to - from) * i / (n - 1));
  return out;
}

// Fixture for traces that go through the host wrapper. Add and Update drive the wrapper, while
// Source, Settings, Lines and Curves look past it into the document to see what the call left
// there.
class ContourTraceTest : public PlotModuleTest {
 protected:
  // The order matters: the base set-up drops plot-kind overrides, so the recording kind is
  // installed after it, and the plot type is chosen only once that kind is in place.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedRecordingKind>(kRectangular);
    m_plot = CreatePlot(&m_owner);
    m_plot->SetPlotType(kRectangular);
  }
  // Undoes SetUp in reverse: the plot goes while its kind is still installed, and both go before
  // the base fixture is torn down.
  void TearDown() override {
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // Adds a contour graph on the fixed grid and answers its curve id, or -1 on failure. The default
  // limits of 1e300 and -1e300 lie far outside the data used here, and the default step is 0, so a
  // test that leaves them out gets no narrowing of its levels.
  long Add(long trace, long curve, const std::vector<double>& values, double upper = 1e300,
           double lower = -1e300, double step = 0) {
    return m_plot->AddContourGraph(L"first", L"gain", L"value", kX, kY, values, Units::kVolt, kY2,
                                   Units::knone, TRACE_CONTINUOUS, upper, lower, step, 9, trace,
                                   curve, false, nullptr);
  }
  // Always sends the values 0 to 1, so tests tell updates apart by the id that comes back and not
  // by the data. With inPlace the live curve is refilled even in accumulate mode.
  long Update(long trace, long curve, bool inPlace = false) {
    return m_plot->UpdateContourGraph(-1, L"first", L"gain", L"value", kX, kY, Range(0, 1, 12),
                                      Units::kVolt, kY2, Units::knone, TRACE_CONTINUOUS, 9, inPlace,
                                      trace, curve, false, nullptr);
  }
  // Null both for an id without a curve and for a curve of another source class, which lets a test
  // check the kind and the presence in one step.
  CContourDataSource* Source(long id) {
    return dynamic_cast<CContourDataSource*>(Doc(*m_plot).GetCurveForID(id));
  }
  // Looks the attribute up by trace id, not by curve id. Tests may call it before the trace has a
  // curve, and so prepare the scaling that a later add will meet.
  CContourAttribute* Settings(long trace) {
    bool created = false;
    CContourAttribute* attribute = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetAttribForEdit(created, &attribute, trace);
    return attribute;
  }
  // Starts from null, so a curve without explicit render attributes shows up as a null result.
  const CurveRenderAttribute* Lines(long id) {
    CurveRenderAttribute* cra = nullptr;
    Doc(*m_plot).GetDocAttribServer().GetExplicitAttrib(&cra, id, 1);
    return cra;
  }
  std::vector<long> Curves() {
    std::vector<long> ids;
    Doc(*m_plot).GetActiveCurveDataSourceIDs(ids);
    return ids;
  }

  std::unique_ptr<ScopedRecordingKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
};

// Fixture for a data source on its own: it needs clean process state but no plot, document or plot
// kind.
class ContourDataSourceTest : public ProcessStateTest {};

// The scope keeps the column loaded while its values are read. The result is a vector of its own,
// filled before the scope ends, so it stays valid afterwards. The column must not be null.
std::vector<double> Values(const DoubleColumn* column) {
  FileColumnManager::LoadAndOptionallyUnloadCtxt scope(*column);
  return column->GetValues();
}

}  // namespace

// A new source answers the stock names and the tag -1; one call to SetContourData then replaces
// names, units, tag and grid together.
TEST_F(ContourDataSourceTest, HoldsTheGridWithItsNamesAndUnits) {
  CContourDataSource source(5);
  EXPECT_EQ(source.GetTraceName(), AString(L"y"));
  EXPECT_EQ(source.GetXName(), AString(L"x"));
  EXPECT_EQ(source.GetValueName(), AString(L"z"));
  EXPECT_EQ(source.GetTraceTag(), -1);
  // The two unit arguments belong to Y and to the value. X has none to give, which is why its
  // units still read as knone below.
  source.SetContourData(L"first", L"gain", L"value", kX, kY, Range(0, 11, 12), Units::kVolt,
                        Units::kVolt, 4, nullptr);
  EXPECT_EQ(source.GetNx(), 3u);
  EXPECT_EQ(source.GetNy(), 4u);
  // The value count is the product of both axes, 3 * 4 = 12, while the curve-style point count
  // stays 0 for a grid.
  EXPECT_EQ(source.GetNz(), 12u);
  EXPECT_EQ(source.GetPointCount(), 0u);
  EXPECT_EQ(source.GetXUnits(), Units::knone);
  EXPECT_EQ(source.GetYUnits(), Units::kVolt);
  EXPECT_EQ(source.GetValueUnits(), Units::kVolt);
  EXPECT_EQ(source.GetTraceName(), AString(L"gain"));
  EXPECT_EQ(source.GetValueName(), AString(L"value"));
  EXPECT_EQ(source.GetSecondTraceText(), AString(L"value"));
  EXPECT_EQ(source.GetFirstTraceText(), AString(L"first"));
  EXPECT_EQ(source.GetTraceTag(), 4);
  EXPECT_EQ(Values(source.GetValueColumn()), Range(0, 11, 12));
  EXPECT_EQ(source.GetInterpolationColumn(), nullptr);
  EXPECT_TRUE(
      diag::AssertSink::Has("!\"Please implement fetch of the interpolationOrderColumn!!\""));
}

TEST_F(ContourDataSourceTest, SavesOnlyItsIdAndAnswersBothVisitors) {
  CContourDataSource source(42);
  io::CBlock parent(L"Item");
  source.DoDataExchange(parent, false);
  // Built with id 1 on purpose: the 42 found after reading can only come from the block.
  CContourDataSource read(1);
  EXPECT_EQ(read.Read(parent), 0);
  EXPECT_EQ(read.GetID(), 42);
  io::CBlock empty(L"Item");
  EXPECT_EQ(read.DoDataExchange(empty, true), io::kReadNotFound);

  // Implements both visitor interfaces and counts just the two calls of interest; the other
  // overrides are there because the interfaces demand them.
  struct Visitor : IPlotDataSourceVisitor, IContourDataSourceVisitor {
    void VisitTraceCharacteristics(ITraceCharacteristicsDataSource&) override {}
    void VisitHeader(IPlotHeaderDataSource&) override {}
    void VisitMarkerLegend(IMarkerLegendDataSource&) override {}
    void VisitDeltaMarker(IDeltaMarkerDataSource&) override {}
    void VisitMarker(IMarkerDataSource&) override {}
    void VisitLegend(ILegendDataSource&) override {}
    void VisitCurve(ICurveDataSource&) override { ++curves; }
    void VisitStage(IStageDataSource&) override {}
    void VisitNote(INoteDataSource&) override {}
    void VisitOther(IPlotDataSource&) override {}
    void VisitContour(IContourDataSource&) override { ++contours; }
    int curves = 0;
    int contours = 0;
  } visitor;
  // The visitor derives from both interfaces, so the casts pick the Accept overload. The general
  // one reports the source as a curve, the contour one as a contour, each exactly once.
  source.Accept(static_cast<IPlotDataSourceVisitor&>(visitor));
  source.Accept(static_cast<IContourDataSourceVisitor&>(visitor));
  EXPECT_EQ(visitor.curves, 1);
  EXPECT_EQ(visitor.contours, 1);
}

// On automatic scaling the range is the data's range cut to the host's limits, and the division
// count is the number of whole steps that fit into it.
TEST_F(ContourTraceTest, HostLimitsAndStepSetAutomaticLevels) {
  struct Case {
    double upper, lower, step;
    std::vector<double> values;
    double wantMin, wantMax;
    unsigned wantDivisions;
  };
  // First case: data 1 to 8 lies within 0 to 10, and 7 / 2.5 = 2.8 gives 2 divisions. Second case:
  // data -3 to 7 is cut at the upper limit 5, and 8 / 2 gives 4. In the fourth, the upper limit
  // -10 lies below the data, so the range comes out as 1 to -10, minimum above maximum. A count
  // that stays is 10.
  const Case cases[] = {
      {10, 0, 2.5, Range(1, 8, 12), 1, 8, 2},     {5, -10, 2, Range(-3, 7, 12), -3, 5, 4},
      {10, 0, 0, Range(1, 8, 12), 1, 8, 10},       // no step: the count stays
      {-10, -20, 1, Range(1, 8, 12), 1, -10, 10},  // limits exclude the data: the count stays
      {10, 0, 1e-300, Range(1, 8, 12), 1, 8, 10},  // far too many levels: the count stays
  };
  // Each case runs on a trace of its own, starting at 2, so no case sees the scaling that an
  // earlier one left behind.
  long trace = 1;
  for (const Case& c : cases) {
    ++trace;
    ASSERT_NE(Add(trace, 1, c.values, c.upper, c.lower, c.step), -1);
    const CAxisScalingSettings& scaling = Settings(trace)->GetScaling();
    EXPECT_EQ(scaling.GetRangeMin(), c.wantMin) << trace;
    EXPECT_EQ(scaling.GetRangeMax(), c.wantMax) << trace;
    EXPECT_EQ(scaling.GetNumDivisions(), c.wantDivisions) << trace;
  }
}

TEST_F(ContourTraceTest, ScalingOtherThanAutoAndEmptyValuesChangeNothing) {
  // The scale type and range are set before the add, so the add meets a trace whose limits belong
  // to the user; 10, 0 and 2.5 must then have no effect.
  Settings(3)->GetScalingForEdit().SetScaleType(CAxisScalingSettings::kUserLimits);
  Settings(3)->GetScalingForEdit().SetMinMax(-1, 1);
  Add(3, 1, Range(1, 8, 12), 10, 0, 2.5);
  EXPECT_EQ(Settings(3)->GetScaling().GetRangeMin(), -1);
  EXPECT_EQ(Settings(3)->GetScaling().GetNumDivisions(), 10u);

  // Trace 4 keeps its default scale type, so here it is the empty value list alone that leaves the
  // range 2 to 6 as it was. The add still succeeds and gives an id.
  Settings(4)->GetScalingForEdit().SetMinMax(2, 6);
  ASSERT_NE(Add(4, 1, {}, 10, 0, 2.5), -1);
  EXPECT_EQ(Settings(4)->GetScaling().GetRangeMin(), 2);
  EXPECT_EQ(Settings(4)->GetScaling().GetRangeMax(), 6);
  EXPECT_EQ(Settings(4)->GetScaling().GetNumDivisions(), 10u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// Two curves of one trace are used, because line style and axis are kept per curve while the
// contour settings are kept per trace.
TEST_F(ContourTraceTest, NewCurveGetsContourLinesOfTheNextStyleAndItsAxis) {
  const long first = Add(20, 1, Range(0, 1, 12));
  const long second = Add(20, 2, Range(0, 1, 12));
  for (long id : {first, second}) {
    ASSERT_NE(dynamic_cast<const CContourCurveRenderAttribute*>(Lines(id)), nullptr) << id;
    const CurveCartesianAttribute* cca = nullptr;
    ASSERT_TRUE(Doc(*m_plot).GetDocAttribServer().GetCurveCartesianAttribute(&cca, id));
    EXPECT_EQ(cca->GetYAxis(), kY2);
  }
  // The default colour follows the order in which the curves were made: index 0 for the first, 1
  // for the second.
  EXPECT_EQ(Lines(first)->GetLineRenderAttrib().GetColor(), GetDefaultCurveColor(0, true));
  EXPECT_EQ(Lines(second)->GetLineRenderAttrib().GetColor(), GetDefaultCurveColor(1, true));
  // Both curves of the trace share one contour attribute, kept under the trace id.
  CContourAttribute* shared = Settings(20);
  EXPECT_EQ(shared->GetScaling().GetRangeMax(), 1);
  const CContourAttribute* byCurve = nullptr;
  // Starts as true so that the false below must have been written by the lookup: asked by curve
  // id, the attribute is found but is not the curve's own.
  bool isExplicit = true;
  Doc(*m_plot).GetAttributeManager().GetDocAttrib(&byCurve, first, isExplicit);
  EXPECT_FALSE(isExplicit);
  // Other sources may have been linked earlier, so only the last two entries are compared. The
  // size check comes first because end() - 2 needs two elements.
  const std::vector<long>& linked = RecordingManager::s_last->m_linked;
  ASSERT_GE(linked.size(), 2u);
  EXPECT_EQ(std::vector<long>(linked.end() - 2, linked.end()), (std::vector<long>{first, second}));
}

// A second add of one trace and curve refills the source it made.
TEST_F(ContourTraceTest, RepeatedAddRefillsTheExistingSource) {
  const long id = Add(2, 1, Range(0, 1, 12));
  // The raw pointers to source and line attribute are kept to prove identity: the second add must
  // return the same objects, not equal copies, with only the values replaced.
  CContourDataSource* first = Source(id);
  ASSERT_NE(first, nullptr);
  const CurveRenderAttribute* lines = Lines(id);
  EXPECT_EQ(Add(2, 1, Range(5, 6, 12)), id);
  EXPECT_EQ(Source(id), first);
  EXPECT_EQ(Lines(id), lines);
  EXPECT_EQ(Curves(), std::vector<long>{id});
  EXPECT_EQ(Values(first->GetValueColumn()), Range(5, 6, 12));
}

// Covers three outcomes of an update: no curve yet, a contour curve already there, and a curve of
// another kind under the same trace and curve.
TEST_F(ContourTraceTest, UpdateMakesRefillsOrRefusesAnotherKind) {
  const long made = Update(5, 1);
  ASSERT_NE(Source(made), nullptr);
  EXPECT_NE(dynamic_cast<const CContourCurveRenderAttribute*>(Lines(made)), nullptr);
  bool isExplicit = false;
  const CContourAttribute* settings = nullptr;
  // Asked by trace id the contour settings are explicit, the counterpart of the lookup by curve
  // id, which finds them as not explicit.
  Doc(*m_plot).GetAttributeManager().GetDocAttrib(&settings, 5, isExplicit);
  EXPECT_TRUE(isExplicit);
  EXPECT_EQ(Update(5, 1), made);
  EXPECT_EQ(Curves(), std::vector<long>{made});

  const std::vector<double> y{5, 6, 7};
  // Puts an ordinary sampled curve under trace 6, curve 1, the pair the next update addresses.
  m_plot->AddTrace(L"t1", L"y", L"t2", 3, kX.begin(), y.begin(), Units::knone, kY2,
                   TRACE_CONTINUOUS, 0, false, 6, 1, false, nullptr);
  // Updating a curve that holds sampled values as a contour graph is the caller's fault: the
  // module checks it (the host refuses it before it gets here).
  EXPECT_EQ(Update(6, 1), -1);
  EXPECT_TRUE(diag::AssertSink::Has("pcurve"));
}

TEST_F(ContourTraceTest, AccumulateModeKeepsEarlierContoursUpToItsDepth) {
  m_plot->SetAccumulateOption(true, 3);
  std::vector<long> ids;
  // Outside in-place mode each update makes a new curve. Depth 3 allows the live one and two
  // earlier ones, so the fourth update pushes out ids[0].
  for (int i = 0; i < 4; ++i) ids.push_back(Update(7, 1));
  EXPECT_EQ(Curves(), (std::vector<long>{ids[1], ids[2], ids[3]}));
  // In place keeps the live one.
  EXPECT_EQ(Update(7, 1, true), ids[3]);
}
