// Polar charts as the views show them: the order and statistics of the chart's drawings, the
// square the layout gives the chart, the view's camera and its saved block, and what the angle
// axis and the grid draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "CurveBuildTestSource.h"
#include "LayoutViewContext.h"
#include "PlotTestFixture.h"
#include "attributes/PolarLayoutAttribute.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/DataExchange.h"
#include "kxpost/column/CircleColumn.h"
#include "kxpost/column/RegionColumn.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarGridAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarPlotView.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "polar/IPolarPlotDataSourceVisitor.h"
#include "polar/PolarCirRegArcDrawing.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarCircleAxisDrawing.h"
#include "polar/PolarCurveDrawing.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveMediator.h"
#include "polar/PolarDisplayTypeManager.h"
#include "polar/PolarDrawingStats.h"
#include "polar/PolarGridDataSource.h"
#include "polar/PolarGridDrawing.h"
#include "polar/PolarLayoutManager.h"
#include "polar/PolarPlotSubViewContext.h"
#include "polar/PolarPlotSubViewController.h"

namespace {

using DrawingList = IPlotDrawingLayoutManager::DrawingList;

// The texts of the internal checks that fired, for a failure message.
std::string FiredChecks() {
  std::string out;
  // One expression per line, in the order of the reports.
  for (const auto& r : diag::AssertSink::Reports()) out += r.expression + "\n";
  return out;
}

// Builds a whole polar plot document and gives the tests short ways to its curve group, its
// drawings and its sources. A test calls Make first, then adds traces, and calls LayOut before it
// draws.
class PolarChartTest : public PlotModuleTest {
 protected:
  // The document goes first: its drawings were made from the sources, and it was given pointers to
  // members of the base fixture. Clearing the sources earlier would leave the drawings with
  // dangling references.
  void TearDown() override {
    m_doc.reset();
    m_sources.clear();
    PlotModuleTest::TearDown();
  }
  // May be called again for another plot type, which replaces the document and with it everything
  // the pointers below referred to. A failed ASSERT leaves this function but not the calling test.
  void Make(int plotType) {
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 800, 600);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), plotType, "P", nullptr, &size));
    m_manager = dynamic_cast<PolarDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_view = dynamic_cast<PolarPlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
    // Creates the chart's sub-view controller up front, so the view has a camera before anything
    // is laid out or drawn.
    m_manager->GetOrCreateSubViewController(*m_view, Group().GetSubViewID());
  }
  PolarCurveGroup& Group() { return *m_manager->GetPolarMediator()->GetPolarCurveGroup(); }
  PolarGridDataSource& GridSource() {
    // The group gives out its grid source as const; the cast yields the reference that tests hand
    // to the visitor and to drawings of their own.
    return const_cast<PolarGridDataSource&>(*Group().GetGridDataSource());
  }
  // The drawings of one source (or of all sources).
  DrawingList Drawings(long sourceID = 0) {
    // An ID of 0 selects every source, so it cannot be used to ask for a single one.
    ISourceDrawingMapper::DrawingMap all;
    m_manager->GetAllDrawings(all);
    DrawingList out;
    for (const auto& [id, drawings] : all) {
      if (sourceID != 0 && id != sourceID) continue;
      for (const IPlotDrawing* d : drawings) out.push_back(const_cast<IPlotDrawing*>(d));
    }
    return out;
  }
  template <class T>
  T* Find() {
    // Takes the first drawing of the type in the order of the source map; a test with several
    // curves should ask the group by source ID instead. Null when there is none.
    for (IPlotDrawing* d : Drawings())
      if (auto* t = dynamic_cast<T*>(d)) return t;
    return nullptr;
  }
  // Spreads the samples over 6 radians, a little less than a full turn: three magnitudes lie at 0,
  // 2 and 4 radians. The data is complex, each sample being its magnitude turned by its angle.
  void AddTrace(const std::vector<double>& magnitudes) {
    std::vector<double> xs;
    std::vector<AComplex<double>> ys;
    for (std::size_t i = 0; i < magnitudes.size(); ++i) {
      const double a = 6.0 * static_cast<double>(i) / static_cast<double>(magnitudes.size());
      xs.push_back(static_cast<double>(i));
      ys.emplace_back(magnitudes[i] * std::cos(a), magnitudes[i] * std::sin(a));
    }
    m_sources.push_back(CurveBuildTestSource::Complex(xs, ys));
    // The count already includes the new source, so the IDs run 9001, 9002 and so on and stay
    // distinct within a test.
    m_sources.back()->SetID(9000 + static_cast<long>(m_sources.size()));
    // Visiting is what links the source to the chart and makes its curve drawing.
    m_manager->GetLinkVisitor().VisitCurve(*m_sources.back());
  }
  // Lays the chart out for the plot's own view on the device over the given area.
  void LayOut(IDraw3DDevice& device, int left = 0, int top = 0, int right = 10000,
              int bottom = 10000) {
    // The order matters: the group is brought up to date first, then the old square is dropped,
    // because the layout manager keeps a computed square until it is reset.
    Group().EnsureValid(0);
    PolarLayoutManager& layout = *m_view->GetPolarLayoutManager();
    layout.ResetLayoutData();
    const DrawingList drawings = Drawings();
    layout.ComputePolarLayout(&device, drawings, left, top, right, bottom);
    // Hands the computed square on to each drawing; without this pass the drawings would lack the
    // layout they draw in.
    for (IPlotDrawing* d : drawings) d->Accept(layout);
  }
  static std::vector<const vgl_DrawCall*> Lines(const vgl_RecordDrawFun& df, int points) {
    // Picks the polylines by their point count, the second integer of the recorded call. The tests
    // tell shapes apart by it: 2 for a tick or spoke, 100, 101 or 160 for circles and arcs.
    std::vector<const vgl_DrawCall*> out;
    for (const vgl_DrawCall* c : df.CallsOf(vgl_Op::PolyLine))
      if (c->i.size() == 2 && c->i[1] == points) out.push_back(c);
    return out;
  }

  std::unique_ptr<PlotDoc> m_doc;
  // This pointer and the view's point into the document and are good until the next Make or the
  // teardown.
  PolarDisplayTypeManager* m_manager = nullptr;
  PolarPlotView* m_view = nullptr;
  // Held by pointer so that a source keeps its address while the vector grows; the chart was given
  // references to them.
  std::vector<std::unique_ptr<CurveBuildTestSource>> m_sources;
};

TEST_F(PolarChartTest, EachPolarTypeGetsThePolarViewWithItsMarkerFunctions) {
  // The functions are a bit set: 3 is binary 0011 and 11 is binary 1011, so type 3 has one
  // function more than the other two.
  for (auto [type, funcs] : {std::pair{2, 3u}, {3, 11u}, {4, 3u}}) {
    Make(type);
    EXPECT_NE(m_view->GetPolarLayoutManager(), nullptr) << type;
    EXPECT_EQ(static_cast<BasePlotView&>(*m_view).GetSupportedMarkerFuncs(), funcs) << type;
  }
}

TEST_F(PolarChartTest, TheChartsDrawingsAreLinkedOnceAndSortBeforeTheCurves) {
  Make(2);
  AddTrace({1, 2, 3});
  AddTrace({2, 2, 2});
  // The grid was linked when the plot was made, so visiting it again below must not add a second
  // drawing.
  ASSERT_EQ(Drawings(GridSource().GetID()).size(), 1u);
  dynamic_cast<IPolarPlotDataSourceVisitor&>(m_manager->GetLinkVisitor())
      .VisitPolarGrid(GridSource());
  EXPECT_EQ(Drawings(GridSource().GetID()).size(), 1u);

  std::list<const IPlotDrawing*> order;
  // Pushing to the front reverses the list, so the sort has real work to do.
  for (IPlotDrawing* d : Drawings()) order.push_front(d);  // curves first
  m_manager->SortDrawings(order, nullptr);
  auto position = [&](auto pred) {
    // A drawing that is not found gives the list's size as its position.
    return std::distance(order.begin(), std::find_if(order.begin(), order.end(), pred));
  };
  const auto grid =
      position([](const IPlotDrawing* d) { return dynamic_cast<const PolarGridDrawing*>(d); });
  const auto axis = position(
      [](const IPlotDrawing* d) { return dynamic_cast<const PolarCircleAxisDrawing*>(d); });
  const auto firstCurve =
      position([](const IPlotDrawing* d) { return dynamic_cast<const ICurveDrawing*>(d); });
  // Makes sure a curve was found. The two comparisons below then also prove that grid and axis
  // exist, as a missing one would sit at the list's size.
  ASSERT_LT(firstCurve, static_cast<long>(order.size()));
  EXPECT_LT(grid, firstCurve);
  EXPECT_LT(axis, firstCurve);

  PolarGridDrawing first(1, GridSource(), 10.0f, m_doc.get(), &Group());
  PolarGridDrawing second(2, GridSource(), 10.0f, m_doc.get(), &Group());
  PolarDrawingStats stats;
  // Of two grid drawings in the list, the statistics keep the later one.
  stats.CollectStats({&first, &second});
  EXPECT_EQ(stats.GetGridDrawing(), &second);
}

// Runs a layout manager of its own against a view context of 1000 by 1000 pixels. The layout spans
// 10000 units, so one pixel is ten units and the expected sizes are round numbers.
class PolarLayoutTest : public PolarChartTest {
 protected:
  void SetUp() override {
    PolarChartTest::SetUp();
    // The test metrics replace the machine's fonts before any text is measured, which keeps the
    // label heights the same everywhere.
    VKIFontMetrics::SetCurrent(VKIFontMetrics::Test());
    Make(2);
    AddTrace({1, 2, 3});
    bool created = false;
    PolarGridAttribute* grid = nullptr;
    // The font is set on the document's attribute for the grid source, where the layout finds the
    // label height.
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &grid, GridSource().GetID());
    LOGFONTA lf = grid->GetCircleGridFontAttribute().GetLogFont();
    lf.lfHeight = -15;  // 15 of the view's 1000 pixels: 150 layout units
    grid->GetCircleGridFontAttribute().Set(lf);
    m_context = std::make_unique<LayoutViewContext>(901, m_doc->GetAttributeManager(), 1000, 1000);
    m_layout = std::make_unique<PolarLayoutManager>(*m_doc, *m_context, kPost);
  }
  void TearDown() override {
    // The layout manager was built on the context and the document, so it goes first, then the
    // context, and the base fixture takes down the document last.
    m_layout.reset();
    m_context.reset();
    PolarChartTest::TearDown();
  }
  // Read with y growing upwards, so the top is the larger number and the height is top minus
  // bottom.
  RECT Square() const { return m_layout->GetPolarLayoutAttribute().GetPolarCircleRect(false); }

  // The ID under which the layout manager posts its rectangle in the view's attribute server.
  static constexpr long kPost = 77;
  std::unique_ptr<LayoutViewContext> m_context;
  std::unique_ptr<PolarLayoutManager> m_layout;
};

TEST_F(PolarLayoutTest, TheSquareLeavesTwoLabelHeightsOnEverySideAndIsKeptUntilReset) {
  IDraw3DDevice* device = m_context->GetScreenDevice();
  const DrawingList drawings = Drawings();
  // 6000 x 4000 (y down) centred at 5000, 5000.
  ASSERT_TRUE(m_layout->ComputePolarLayout(device, drawings, 2000, 3000, 8000, 7000));
  RECT r = Square();
  // The shorter side of 4000 decides. Two label heights of 150 on each side take 4 * 150 = 600,
  // which leaves 3400.
  EXPECT_EQ(r.right - r.left, 3400);
  EXPECT_EQ(r.top - r.bottom, 3400);
  EXPECT_EQ((r.left + r.right) / 2, 5000);
  EXPECT_EQ((r.top + r.bottom) / 2, 5000);

  // A larger area is offered, yet the result must not change, because nothing has reset the layout
  // data.
  m_layout->ComputePolarLayout(device, drawings, 0, 0, 10000, 10000);
  EXPECT_EQ(Square().right - Square().left, 3400) << "kept until the layout data is reset";

  m_layout->ResetLayoutData();
  DrawingList noGrid;
  // Without the grid there are no circle labels to make room for, so the square takes the full
  // 4000 of the shorter side.
  for (IPlotDrawing* d : drawings)
    if (!dynamic_cast<PolarGridDrawing*>(d)) noGrid.push_back(d);
  m_layout->ComputePolarLayout(device, noGrid, 2000, 3000, 8000, 7000);
  EXPECT_EQ(Square().right - Square().left, 4000);

  // Posted for the sub-view, copied to every chart and curve drawing.
  PlotAttributeServer& server = *m_context->GetViewAttrServer();
  // The posted rectangle uses the same upward y as the square, so both can be compared side by
  // side.
  const BasicLayoutAttribute* posted = nullptr;
  ASSERT_TRUE(server.GetAttrib(&posted, kPost));
  EXPECT_EQ(posted->GetLayoutRect().left, Square().left);
  EXPECT_EQ(posted->GetLayoutRect().top, Square().top);
  for (IPlotDrawing* d : drawings) d->Accept(*m_layout);
  int copies = 0;
  for (IPlotDrawing* d : drawings) {
    const PolarLayoutAttribute* copy = nullptr;
    // Drawings that got no copy are skipped here; the count below makes sure that this does not
    // hide a missing one.
    if (!server.GetAttrib(&copy, d->GetDrawingID())) continue;
    ++copies;
    EXPECT_EQ(copy->GetPolarCircleRect(false).right, Square().right);
  }
  EXPECT_EQ(copies, 3);  // grid, circle axis, curve
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

TEST_F(PolarLayoutTest, APlotAreaUnderFourLabelHeightsGetsAnEmptySquare) {
  // The area is 100 units wide while four label heights need 600. Subtracting would give a
  // negative side, so the square has to collapse to a point instead.
  m_layout->ComputePolarLayout(m_context->GetScreenDevice(), Drawings(), 4950, 4950, 5050, 5050);
  const RECT r = Square();
  EXPECT_EQ(r.left, r.right);
  EXPECT_EQ(r.top, r.bottom);
}

// --- Coordinates

class PolarCoordinatesTest : public PolarChartTest {
 protected:
  void SetRange(double min, double max) {
    PolarRhoAxisAttribute& rho = *Group().GetRhoAxisAttributeForEdit();
    // The manual range is shown just while automatic mode is off, so both calls are needed for the
    // range to take effect.
    rho.SetAutoMode(false);
    rho.SetManualDataRange(min, max);
  }
  double Angle(double x, double y) {
    double angle = -1, magnitude = -1;
    // The conversion has to succeed as well as answer the angle; the magnitude that comes with it
    // is dropped.
    EXPECT_TRUE(Group().ChartToData(x, y, angle, magnitude));
    return angle;
  }
  double Magnitude(double x, double y) {
    double angle = -1, magnitude = -1;
    EXPECT_TRUE(Group().ChartToData(x, y, angle, magnitude));
    return magnitude;
  }
};

TEST_F(PolarCoordinatesTest, ChartPointsReadAsTheKindCountsItsAngles) {
  struct Case {
    int type;
    // The expected angles at the top, right, bottom and left of the chart.
    double up, right, down, left;
  };
  // Types 2 and 4 count anticlockwise from the right, type 4 with negative angles in the lower
  // half. Type 3 counts clockwise from the top, with negative angles on the left.
  for (const Case& c :
       {Case{2, 90, 0, 270, 180}, Case{3, 0, 90, 180, -90}, Case{4, 90, 0, -90, 180}}) {
    Make(c.type);
    EXPECT_NEAR(Angle(0, 1), c.up, 1e-9) << c.type;
    EXPECT_NEAR(Angle(1, 0), c.right, 1e-9) << c.type;
    EXPECT_NEAR(Angle(0, -1), c.down, 1e-9) << c.type;
    EXPECT_NEAR(Angle(-1, 0), c.left, 1e-9) << c.type;
    // The centre has no direction, and its angle is defined to read as 0.
    EXPECT_EQ(Angle(0, 0), 0.0);
    EXPECT_EQ(Magnitude(0, 0), 0.0);
  }
  // This still uses the type 4 chart of the loop's last turn. The arc tangent of -0.001 is
  // -0.0572958 degrees.
  EXPECT_NEAR(Angle(1, -0.001), -0.0572958, 1e-6) << "just below the axis, not near 360";

  Make(2);
  SetRange(0, 10);
  // A polar plot scales by the maximum alone: 0.5 * 10 = 5.
  EXPECT_DOUBLE_EQ(Magnitude(0.5, 0), 5.0);
  Make(3);
  SetRange(2, 10);
  // A radiation pattern puts its minimum at the centre: 2 + 0.5 * (10 - 2) = 6.
  EXPECT_DOUBLE_EQ(Magnitude(0.5, 0), 6.0);
  // And back: 6 at 90 degrees on a radiation pattern lies half-way out to the right.
  double x = 0, y = 0;
  // The way back is (6 - 2) / (10 - 2) = 0.5, and 90 degrees on this type points to the right, so
  // x is 0.5 and y is 0.
  ASSERT_TRUE(Group().DataToChart(90, 6, x, y));
  EXPECT_NEAR(x, 0.5, 1e-9);
  EXPECT_NEAR(y, 0.0, 1e-9);
}

TEST_F(PolarCoordinatesTest, ARangeWithEqualOrNonFiniteEndsGivesNoPosition) {
  // A polar plot divides by the maximum, a radiation pattern by the range.
  const double inf = std::numeric_limits<double>::infinity();
  // Equal ends would divide by zero, and an infinite end would turn finite data into zero or NaN.
  // Both kinds of chart have to refuse, each for its own divisor.
  for (auto [type, min, max] :
       {std::tuple{2, 0.0, 0.0}, {2, 0.0, inf}, {3, 5.0, 5.0}, {3, 0.0, 0.0}, {3, 0.0, inf}}) {
    Make(type);
    SetRange(min, max);
    double x = 7, y = 7;
    EXPECT_FALSE(Group().DataToChart(30, 5, x, y)) << type << " " << min << ".." << max;
    // The values stand in the order of the coordinates, angle first and then magnitude.
    std::vector<Value> values{Value(30.0, Units::knone), Value(5.0, Units::knone)};
    int sx = 0, sy = 0;
    // The screen conversion must pass the refusal on instead of answering a pixel made from a bad
    // quotient.
    EXPECT_FALSE(Group().GetScreenCoordinateByPlot(sx, sy, values, 0, *m_view));
  }
}

TEST_F(PolarCoordinatesTest, SmithReadOutsFollowTheShownGrids) {
  Make(4);
  std::vector<CartesianCoordinateName> names;
  // Each name goes with its number of components: RX is one complex value with two parts, so five
  // names stand for six numbers.
  ASSERT_EQ(m_manager->GetCoordinateNames(names), 5);
  const std::vector<CartesianCoordinateName> expected = {
      {L"Ang", 1}, {L"Mag", 1}, {L"RX", 2}, {L"Q", 1}, {L"VSWR", 1}};
  EXPECT_EQ(names, expected);
  std::vector<AString> formats;
  ASSERT_EQ(Group().GetCoordinateFormats(formats, Group().GetSubViewID()), 5);
  EXPECT_EQ(formats[0], L"%3.2f");
  for (std::size_t i : {2u, 3u, 4u}) EXPECT_EQ(formats[i], L"%3.2f");
  // The formats belong to the group's own sub-view; an ID next to it gets none.
  EXPECT_EQ(Group().GetCoordinateFormats(formats, Group().GetSubViewID() + 1), 0);

  // Magnitude 0.5 at 0 degrees: r = 3, Q = 0, VSWR = 3.
  std::vector<Value> values;
  // A reflection of 0.5 gives r = (1 + 0.5) / (1 - 0.5) = 3 with no reactance, hence Q = 0 / 3 =
  // 0. VSWR is the same quotient, 3. The values come in the order of the names, so RX is at index
  // 2.
  Group().ChartPointValues(values, 0.5, 0.0);
  ASSERT_EQ(values.size(), 5u);
  EXPECT_NEAR(values[2].GetComplexValue().real(), 3.0, 1e-9);
  EXPECT_NEAR(values[3].GetValue(), 0.0, 1e-9);
  EXPECT_NEAR(values[4].GetValue(), 3.0, 1e-9);

  // An angle without a magnitude does not fix a point, so there is no screen position to answer.
  std::vector<Value> angleOnly{Value(30.0, Units::knone)};
  int sx = 0, sy = 0;
  EXPECT_FALSE(Group().GetScreenCoordinateByPlot(sx, sy, angleOnly, 0, *m_view));
}

// --- The sub-view controller

constexpr long kChartSubView = 7;
// Compared as a whole with the logged text, so the wording and the final line break both count.
const wchar_t* const kChartXMessage =
    L"Restricted x-zoom to avoid going out of single precision floating point limit\n";
const wchar_t* const kYMessage =
    L"Restricted y-zoom to avoid going out of single precision floating point limit\n";

// Tests the controller by itself, with null as its first argument and just an attribute server
// behind it, so neither a document nor drawings take part.
class PolarControllerTest : public ProcessStateTest {
 protected:
  struct Limits {
    float x0, x1, y0, y1;
  };
  static Limits Current(const PolarPlotSubViewController& c) {
    Limits l{};
    float z0, z1;
    // The depth limits are read because the call requires them, and then dropped.
    c.GetCurrentCameraSettings(l.x0, l.x1, l.y0, l.y1, z0, z1);
    return l;
  }
  static std::size_t CountLogged(const wchar_t* text) {
    std::size_t n = 0;
    for (const auto& e : diag::VelDebugLog::Entries())
      n += e.text == AString(text) && e.channel == PlotSubViewController::kPlotDebugChannel &&
           e.level == 1;
    return n;
  }

  // The declaration order is needed: the server takes the manager's address and the controller the
  // server's, so each must be built before, and destroyed after, the member that uses it.
  PlotAttributeManager m_manager;
  PlotAttributeServer m_server{&m_manager, 3};
  PolarPlotSubViewController m_controller{nullptr, kChartSubView, &m_server};
};

TEST_F(PolarControllerTest, AWideViewShowsTheSquareChartCentred) {
  // Before any camera is set, the view shows the whole chart, from -1 to 1 both ways.
  const Limits l = Current(m_controller);
  EXPECT_EQ(l.x0, -1.0f);
  EXPECT_EQ(l.x1, 1.0f);
  EXPECT_EQ(l.y0, -1.0f);
  EXPECT_EQ(l.y1, 1.0f);
  auto* layout = new BasicLayoutAttribute();
  // The rectangle covers the full 10000 units both ways, so the viewport is shaped by the device
  // alone.
  layout->SetLayoutRect(RECT{0, 10000, 10000, 0});
  m_server.SetAttrib(layout, kChartSubView);
  vgl_DrawFun df;
  CDrawFun3DDevice device(&df, IDraw3DDevice::kScreenDevice, 800, 400);
  CRect viewport;
  ASSERT_TRUE(m_controller.GetViewportOfSubView(viewport, &device));
  // The device is 800 by 400, so the largest square is 400 wide and starts at (800 - 400) / 2 =
  // 200. Top is greater than bottom, as the viewport's y grows upwards.
  EXPECT_EQ(viewport.left, 200);
  EXPECT_EQ(viewport.right, 600);
  EXPECT_EQ(viewport.bottom, 0);
  EXPECT_EQ(viewport.top, 400);
}

TEST_F(PolarControllerTest, ZoomsAreSquaredAndWidenedToWhatSinglePrecisionShows) {
  // The x range is about 0.00001 wide at 0.5, where neighbouring floats lie about 6e-8 apart. That
  // leaves under 200 steps across the whole view, so the range is widened and logged. The y range
  // of 1.0 is wide enough and passes in silence.
  m_controller.SetCurrentCameraSettings(0.5f, 0.50001f, -0.5f, 0.5f, 0, 1, true);
  EXPECT_EQ(CountLogged(kChartXMessage), 1u);
  EXPECT_EQ(CountLogged(kYMessage), 0u);
  float x0, x1, y0, y1, z0, z1;
  m_controller.GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  // The x range is widened at both ends, while the y limits stay as they were given.
  EXPECT_LT(x0, 0.5f);
  EXPECT_GT(x1, 0.50001f);
  EXPECT_EQ(y0, -0.5f);
  // The shown camera is also made square, which the fit-all limits above are not.
  const Limits l = Current(m_controller);
  EXPECT_FLOAT_EQ(l.x1 - l.x0, 1.0f) << "the narrow x range is widened to the y range";

  // With these limits passed, the shown camera returns to the whole chart instead of going to 0.2
  // to 0.4.
  m_controller.SetFitAllCameraSettings(0.2f, 0.4f, 0.2f, 0.4f, true);
  EXPECT_EQ(Current(m_controller).x0, -1.0f);
  EXPECT_EQ(Current(m_controller).y1, 1.0f);
}

TEST_F(PolarControllerTest, TheCameraRoundTripsAsPolCamAndADamagedBlockIsIgnored) {
  // Both ranges are 0.4 wide, so neither squaring nor widening alters them and the values can be
  // compared exactly after the round trip.
  m_controller.SetCurrentCameraSettings(-0.3f, 0.1f, 0.2f, 0.6f, 0, 1, true);
  io::CBlock_func saved(L"MedCamera");
  m_controller.WriteCamera(saved);

  // A second controller does the reading, so the limits can come from nowhere but the block.
  PolarPlotSubViewController read(nullptr, kChartSubView, &m_server);
  read.ReadCamera(saved);
  float x0, x1, y0, y1, z0, z1;
  read.GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ(x0, -0.3f);
  EXPECT_EQ(x1, 0.1f);
  EXPECT_EQ(y0, 0.2f);
  EXPECT_EQ(y1, 0.6f);

  // A camera block without the inner block leaves the default view in place.
  io::CBlock_func none(L"MedCamera");
  PolarPlotSubViewController fresh(nullptr, kChartSubView, &m_server);
  fresh.ReadCamera(none);
  EXPECT_EQ(Current(fresh).x0, -1.0f);

  io::CBlock_func damaged(L"MedCamera");
  io::CBlock_func polCam(L"PolCam");
  // The inner block holds six numbers with a NaN in first place. One bad number must discard all
  // six: a NaN limit would spoil the calculations that use it.
  for (double v : {std::numeric_limits<double>::quiet_NaN(), 1.0, -1.0, 1.0, 0.0, 0.0}) polCam << v;
  damaged << polCam;
  fresh.ReadCamera(damaged);
  EXPECT_EQ(Current(fresh).x0, -1.0f);
  EXPECT_EQ(Current(fresh).x1, 1.0f);
}

// --- Drawing

class PolarDrawingTest : public PolarChartTest {
 protected:
  // Declared ahead of the device, which records its calls into it and therefore needs it for its
  // whole life.
  vgl_RecordDrawFun m_df;
  CDrawFun3DDevice m_device{&m_df, IDraw3DDevice::kScreenDevice, 800, 600};
};

TEST_F(PolarDrawingTest, TheAngleAxisDrawsItsTicksAndCircleInTheTransparentPassOnly) {
  Make(2);
  AddTrace({1, 2, 3});
  bool created = false;
  PolarCircleAxisAttribute* attr = nullptr;
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &attr,
                                               Group().GetCircleAxisDataSource()->GetID());
  // With the default of 12 major divisions, this gives 12 * 5 = 60 ticks around the circle.
  attr->SetMinorDivCount(5);
  LayOut(m_device);
  auto* axis = Find<PolarCircleAxisDrawing>();
  ASSERT_NE(axis, nullptr);
  // Drops what the layout may have recorded, so the counts below belong to the draw call alone.
  m_df.ClearCalls();
  // The last argument chooses the pass: true is the opaque one, where the axis must draw nothing,
  // and false the transparent one.
  axis->Draw(&m_device, m_view, true);
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::PolyLine).empty());

  axis->Draw(&m_device, m_view, false);
  const auto ticks = Lines(m_df, 2);
  ASSERT_EQ(ticks.size(), 60u);
  const RECT c =
      m_view->GetPolarLayoutManager()->GetPolarLayoutAttribute().GetPolarCircleRect(false);
  // Radius and centre come from the laid-out square, so the tick lengths can be checked as
  // fractions of the radius at whatever size the chart got.
  const double r = (c.right - c.left) / 2.0, cx = (c.left + c.right) / 2.0;
  const double cy = (c.top + c.bottom) / 2.0;
  int major = 0;
  for (const vgl_DrawCall* t : ticks) {
    // A recorded point takes three floats, so the second end of a tick starts at f[3].
    const double inner = std::hypot(t->f[0] - cx, t->f[1] - cy) / r;
    const double outer = std::hypot(t->f[3] - cx, t->f[4] - cy) / r;
    EXPECT_NEAR(outer, 1.0, 1e-3);
    // Ticks run inwards from the rim: 5% of the radius for a major one and 2.5% for a minor one.
    if (std::abs(inner - 0.95) < 1e-3)
      ++major;
    else
      EXPECT_NEAR(inner, 0.975, 1e-3);
  }
  // Of the 60 ticks, one per major division is long; the other 48 were checked as short ones in
  // the loop.
  EXPECT_EQ(major, 12);
  EXPECT_EQ(Lines(m_df, 160).size(), 1u);
  EXPECT_FALSE(m_df.CallsOf(vgl_Op::Text).empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

// A stored tick count under four (3 x 1, which the setters refuse) is repaired on reading to the
// axis's default, so the axis draws with no check.
TEST_F(PolarDrawingTest, AStoredTickCountUnderFourIsRepairedAndDrawn) {
  Make(2);
  LayOut(m_device);
  bool created = false;
  PolarCircleAxisAttribute* attr = nullptr;
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &attr,
                                               Group().GetCircleAxisDataSource()->GetID());
  // The defaults are noted before the read, so the test does not depend on their actual numbers.
  const int major = attr->GetMajorDivCount(), minor = attr->GetMinorDivCount();
  io::CBlock sub(L"PolarCircleAxisAttribute");
  int three = 3, one = 1;
  // The items are written straight into a block, since the setters would not store such counts.
  io::DoDataExchange(sub, false, L"CircleAxisMinorDivCount", one);
  io::DoDataExchange(sub, false, L"CircleAxisMajorDivCount", three);
  io::CBlock parent(L"Parent");
  parent << sub;
  attr->DoDataExchange(parent, true);
  EXPECT_EQ(attr->GetMajorDivCount(), major);
  EXPECT_EQ(attr->GetMinorDivCount(), minor);
  m_df.ClearCalls();
  // Drawing is what would make the check on the tick count fire, had the stored counts been taken
  // over.
  Find<PolarCircleAxisDrawing>()->Draw(&m_device, m_view, false);
  EXPECT_FALSE(diag::AssertSink::Has("tolTickCount>=4"));
}

TEST_F(PolarDrawingTest, TheGridFillsTheDiscAndDrawsItsFamiliesAsSwitched) {
  Make(2);
  AddTrace({1, 2, 3});
  LayOut(m_device);
  auto* grid = Find<PolarGridDrawing>();
  ASSERT_NE(grid, nullptr);
  m_df.ClearCalls();
  grid->Draw(&m_device, m_view, false);
  // The disc's background is filled by 100 polygons.
  EXPECT_EQ(m_df.CallsOf(vgl_Op::Polygon).size(), 100u);
  std::vector<double> minor, major;
  ASSERT_TRUE(Group().GetRhoGridRadii(minor, major));
  // Two of the major radii get no circle of their own, hence the count less two.
  EXPECT_EQ(Lines(m_df, 100).size(), major.size() - 2);
  // One spoke for each of the 12 major angle divisions.
  EXPECT_EQ(Lines(m_df, 2).size(), 12u);
  const std::size_t labels = m_df.CallsOf(vgl_Op::Text).size();
  EXPECT_GT(labels, 0u);

  bool created = false;
  PolarPlotRenderAttribute* render = nullptr;
  // The ID -1 asks for the attribute of the whole plot and not that of a single source.
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &render, -1);
  render->SetShowCircleGrid(false);
  m_df.ClearCalls();
  grid->Draw(&m_device, m_view, false);
  // The circles and their labels go together, while the spokes have a switch of their own and
  // stay.
  EXPECT_TRUE(Lines(m_df, 100).empty());
  EXPECT_TRUE(m_df.CallsOf(vgl_Op::Text).empty());
  EXPECT_EQ(Lines(m_df, 2).size(), 12u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

TEST_F(PolarDrawingTest, AOnePointTraceIsADotAndABarTraceDrawsNothing) {
  Make(2);
  AddTrace({1});
  LayOut(m_device);
  auto* curve = Find<PolarCurveDrawing>();
  ASSERT_NE(curve, nullptr);
  m_df.ClearCalls();
  curve->Draw(&m_device, m_view, true);
  // One sample gives no line segment, so the curve has to fall back to a point to remain visible.
  ASSERT_EQ(m_df.CallsOf(vgl_Op::PolyPoint).size(), 1u);
  std::vector<int> sizes;
  // Collects each change of the point size in order; the first integer says which setting is
  // meant, the second is its value.
  for (const vgl_DrawCall* c : m_df.CallsOf(vgl_Op::SetInteger))
    if (c->i.size() >= 2 && c->i[0] == vgl_DrawFun::kIntPointSize) sizes.push_back(c->i[1]);
  // Two changes are expected, the dot's own size and then the restored one. Without the second,
  // later drawings on the device would inherit a size of 3.
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[0], 3);
  EXPECT_NE(sizes[1], 3) << "the point size is put back";
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();

  std::vector<AString> names;
  curve->GetAllowedTraceTypeNames(names);
  // Of the trace types, a polar curve offers three, and no bar type is among them.
  EXPECT_EQ(names, (std::vector<AString>{L"Continuous", L"Discrete", L"Stick Zero"}));

  bool created = false;
  CurveRenderAttribute* cra = nullptr;
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &cra, m_sources.back()->GetID());
  cra->SetTraceType(TRACE_BAR_ZERO);
  AddTrace({1, 2, 3});
  auto* bars =
      dynamic_cast<PolarCurveDrawing*>(Group().GetCurveDrawingForSource(m_sources.back()->GetID()));
  ASSERT_NE(bars, nullptr);
  // Fetched again because the last source is now the new trace; the earlier pointer belongs to the
  // first curve.
  m_doc->GetDocAttribServer().GetAttribForEdit(created, &cra, m_sources.back()->GetID());
  cra->SetTraceType(TRACE_BAR_ZERO);
  LayOut(m_device);
  m_df.ClearCalls();
  bars->Draw(&m_device, m_view, true);
  // A rebuild between the two draws must neither bring out any bars nor report the unsupported
  // type a second time.
  bars->SetNeedsRebuild();
  bars->Draw(&m_device, m_view, true);
  EXPECT_TRUE(Lines(m_df, 2).empty());
  EXPECT_EQ(diag::AssertSink::Count("0"), 1u);
}

TEST_F(PolarDrawingTest, ACurveShrunkUnderThreePixelsByZoomingIsADotUntilZoomedBack) {
  Make(2);
  // The large trace fixes the scale at 10, so the small one has about 3% of the chart's radius. On
  // a chart at most 600 pixels high that is up to 18 pixels across.
  AddTrace({10, 10, 10, 10});
  AddTrace({0.3, 0.3, 0.3, 0.3, 0.3, 0.3});  // a small closed curve near the centre
  LayOut(m_device);
  auto* small =
      dynamic_cast<PolarCurveDrawing*>(Group().GetCurveDrawingForSource(m_sources.back()->GetID()));
  ASSERT_NE(small, nullptr);
  // Returns the controller that Make has already created, which is the one the view draws with.
  IPlotSubViewRenderController* camera =
      m_manager->GetOrCreateSubViewController(*m_view, Group().GetSubViewID());
  ASSERT_NE(camera, nullptr);
  auto dots = [&] {
    // Each count starts from an empty record, so it tells how this one draw showed the curve.
    m_df.ClearCalls();
    small->Draw(&m_device, m_view, true);
    return m_df.CallsOf(vgl_Op::PolyPoint).size();
  };
  EXPECT_EQ(dots(), 0u) << "a curve some pixels across is drawn as it is";
  // Showing -40 to 40 in place of -1 to 1 shrinks the figure by 40, from at most 18 pixels to
  // under half a pixel.
  camera->SetCurrentCameraSettings(-40.0f, 40.0f, -40.0f, 40.0f, 0, 1, true);
  EXPECT_EQ(dots(), 1u) << "zoomed out under three pixels, it keeps a dot";
  // Neither data nor layout changes here, so the dot must be decided at each draw and not be kept
  // from the last one.
  camera->SetCurrentCameraSettings(-1.0f, 1.0f, -1.0f, 1.0f, 0, 1, true);
  EXPECT_EQ(dots(), 0u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

TEST_F(PolarDrawingTest, SnappingFindsAVertexInItsFortyPixelBoxBeyondTheProbesFour) {
  Make(2);
  // A single sample lies at angle 0, which on this type is to the right of the centre. The scan
  // below can therefore follow one row of pixels.
  AddTrace({10});
  LayOut(m_device);
  auto* curve =
      dynamic_cast<PolarCurveDrawing*>(Group().GetCurveDrawingForSource(m_sources.back()->GetID()));
  ASSERT_NE(curve, nullptr);
  curve->Draw(&m_device, m_view, true);  // drawing registers the point with the probe
  // The point's own place: where a snap right beside it finds it.
  int cx = 0, cy = 0;
  ASSERT_TRUE(Group().ChartToScreen(0.0, 0.0, cx, cy, *m_view));
  CPlotSnappedData near;
  int vx = 0, vy = 0;
  // Steps of 5 pixels cannot jump over a box 40 pixels wide. The loop ends at the first snap,
  // which may still be some way from the point itself.
  for (int x = cx; x < cx + 400 && near.m_kind == CPlotSnappedData::kNothing; x += 5)
    near = Group().Snap(x, cy, *m_view);
  ASSERT_EQ(near.m_kind, CPlotSnappedData::kCurveDataPoint);
  // Turns the snapped values back into pixels, which gives the point's exact position and not the
  // place where the scan stopped.
  ASSERT_TRUE(
      Group().GetScreenCoordinateByPlot(vx, vy, near.m_values, curve->GetDrawingID(), *m_view));
  // 15 pixels off: outside the probe's 4-pixel box, inside the snap's 40-pixel one.
  EXPECT_FALSE(Group().ProbeForScreen(vx + 15, vy, m_view->GetScreenDevice(), *m_view));
  EXPECT_EQ(Group().Snap(vx + 15, vy, *m_view).m_kind, CPlotSnappedData::kCurveDataPoint);
  // The same distance is tried vertically, so the box is known to reach out both ways.
  EXPECT_EQ(Group().Snap(vx, vy - 15, *m_view).m_kind, CPlotSnappedData::kCurveDataPoint);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

// --- Smith charts: the grid at the chart's zoom, and figures of circles, regions and arcs

class SmithChartTest : public PolarDrawingTest {
 protected:
  void SetRhoRange(double min, double max) {
    PolarRhoAxisAttribute* rho = Group().GetRhoAxisAttributeForEdit();
    // Sets the mode and the two ends one by one and then rebuilds, so the figures are recomputed
    // for the new range at once.
    rho->SetAutoRangeMode(false);
    rho->SetManualRangeMin(min);
    rho->SetManualRangeMax(max);
    Group().Rebuild();
  }
  PolarPlotRenderAttribute& Render() {
    bool created = false;
    // Gives the plot-wide render settings for editing; a change shows at the next draw.
    PolarPlotRenderAttribute* render = nullptr;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &render, -1);
    return *render;
  }
  // A trace of figures, drawn as the trace type given.
  template <class ColumnT, class Record>
  PolarCirRegArcDrawing* AddFigures(std::vector<Record> records, TraceType type) {
    // Sized before the records are moved into the source below, after which their count can no
    // longer be relied on. The x values are plain indexes.
    std::vector<double> xs(records.size());
    for (std::size_t i = 0; i < xs.size(); ++i) xs[i] = static_cast<double>(i);
    m_sources.push_back(CurveBuildTestSource::WithRecords<ColumnT>(xs, std::move(records)));
    m_sources.back()->SetID(9000 + static_cast<long>(m_sources.size()));
    bool created = false;
    CurveRenderAttribute* cra = nullptr;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &cra, m_sources.back()->GetID());
    // The trace type is set before the visit, so the drawing finds it when it is made.
    cra->SetTraceType(type);
    m_manager->GetLinkVisitor().VisitCurve(*m_sources.back());
    // Null when the group made a plain curve drawing for the source, so callers check it first.
    return dynamic_cast<PolarCirRegArcDrawing*>(
        Group().GetCurveDrawingForSource(m_sources.back()->GetID()));
  }
  CurveRenderAttribute& CurveAttribute() {
    bool created = false;
    CurveRenderAttribute* cra = nullptr;
    // Works on the source added last; a test with several traces has to add the one it wants to
    // edit at the end.
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &cra, m_sources.back()->GetID());
    return *cra;
  }
  // The grid's arcs and circles (100 segments each) and its texts in one transparent pass.
  std::pair<std::size_t, std::size_t> DrawGrid() {
    m_df.ClearCalls();
    Find<PolarGridDrawing>()->Draw(&m_device, m_view, false);
    // A figure of 100 segments has 101 points, the last one closing a circle or ending an arc.
    return {Lines(m_df, 101).size(), m_df.CallsOf(vgl_Op::Text).size()};
  }
};

TEST_F(SmithChartTest, TheGridFollowsTheRhoRangeAndKeepsItsLabelsWithoutTheCircleGrid) {
  Make(4);
  LayOut(m_device);
  // The plain chart: 14 circles and 10 arcs, their labels and the real axis's.
  const auto [plainLines, plainTexts] = DrawGrid();
  EXPECT_EQ(plainLines, 24u);
  EXPECT_EQ(plainTexts, 17u);
  // Zoomed out: the table of 1.7 to 2.5 without its circle of -1.
  SetRhoRange(0, 2);
  EXPECT_EQ(DrawGrid().first, 23u);
  // Back to the plain range, so the text counts can be compared with those of the first drawing.
  SetRhoRange(0, 1);
  Render().SetShowCircleGrid(true);
  const std::size_t withCircles = DrawGrid().second;
  Render().SetShowCircleGrid(false);
  // Turning the circle grid off must remove just its own labels and leave those of the Smith grid.
  EXPECT_EQ(DrawGrid().second, plainTexts);
  EXPECT_GT(withCircles, plainTexts);
  Render().SetShowAdmittanceGrid(true);
  // The admittance grid mirrors the impedance grid, so it adds the same number of lines: 2 * 24 =
  // 48.
  EXPECT_EQ(DrawGrid().first, 48u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

// A manual range with no width cannot be drawn: the chart keeps drawing the grid of its
// automatic range instead of a bare disc.
TEST_F(SmithChartTest, ARangeWithNoWidthDrawsTheGridOfTheAutomaticRange) {
  Make(4);
  LayOut(m_device);
  // With the admittance grid on as well, both families are compared.
  Render().SetShowAdmittanceGrid(true);
  // Taken while the axis is still automatic, as the reference for the drawing below.
  const auto automatic = DrawGrid();
  SetRhoRange(0, 0);
  EXPECT_EQ(DrawGrid(), automatic);
}

TEST_F(SmithChartTest, FigureColumnsGetTheirOwnDrawingOfferingOnlyContinuous) {
  Make(4);
  AddTrace({0.2, 0.4});
  auto* curve =
      dynamic_cast<PolarCurveDrawing*>(Group().GetCurveDrawingForSource(m_sources.back()->GetID()));
  ASSERT_NE(curve, nullptr);
  // Complex samples must get the plain curve drawing; the figure drawing is a kind of curve
  // drawing, so the cast above would accept either.
  EXPECT_EQ(dynamic_cast<PolarCirRegArcDrawing*>(curve), nullptr);
  EXPECT_FLOAT_EQ(curve->GetDepth(), 30.000002f);
  PolarCirRegArcDrawing* figures =
      AddFigures<CircleColumn>(std::vector<CircleParam>{{{0.5, 0}, 0.5}}, TRACE_CIRC_DATA);
  ASSERT_NE(figures, nullptr);
  // Figures have a depth of their own, apart from the 30 of an ordinary curve.
  EXPECT_EQ(figures->GetDepth(), 10.0f);
  std::vector<AString> names;
  figures->GetAllowedTraceTypeNames(names);
  EXPECT_EQ(names, (std::vector<AString>{L"Continuous"}));
  // The setters answer the number of records and keep each centre by magnitude and angle.
  EXPECT_EQ(figures->SetRegionData({{{0, 0.3}, 0.1, true}, {{-0.2, -0.1}, 0.2, false}}), 2);
  // The tolerance is needed because the centre goes through magnitude and angle and back, which
  // can cost the last digits.
  EXPECT_NEAR(figures->GetRegions()[1].GetCenter().re, -0.2, 1e-15);
  EXPECT_NEAR(figures->GetRegions()[1].GetCenter().im, -0.1, 1e-15);
  EXPECT_FALSE(figures->GetRegions()[1].IsInside());
  EXPECT_EQ(figures->SetArcData({{{0, 0}, 0.4, 1.0, 2.0}}), 1);
  EXPECT_EQ(figures->GetArcs()[0].GetStopAngle(), 2.0);
  // An empty list is valid input: it clears the circles and answers 0.
  EXPECT_EQ(figures->SetCircleData({}), 0);
  EXPECT_TRUE(figures->GetCircles().empty());
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

TEST_F(SmithChartTest, AFigureInReflectionUnitsStaysOnTheGridAtEveryRange) {
  Make(4);
  // The circle of resistance 1: centre 0.5, radius 0.5, through the centre and the rim.
  PolarCirRegArcDrawing* figures =
      AddFigures<RegionColumn>(std::vector<RegionParam>{{{0.5, 0}, 0.5, true}}, TRACE_CIRC_REG);
  ASSERT_NE(figures, nullptr);
  for (double zoom : {1.0, 2.0}) {
    SCOPED_TRACE("rho 0 .. " + std::to_string(zoom));
    SetRhoRange(0, zoom);
    ASSERT_EQ(figures->GetRegions().size(), 1u);
    // At zoom 1 the circle has centre and radius 0.5 and spans 0 to 1. At zoom 2 both must halve
    // to 0.25, so it spans 0 to 0.5 and still touches the chart's centre and the rim of the unit
    // circle.
    const RegionParam& r = figures->GetRegions()[0];
    EXPECT_NEAR(r.GetCenter().re - r.GetRadius(), 0.0, 1e-12);
    // The grid's unit circle has radius 1 / zoom in chart units.
    EXPECT_NEAR(r.GetCenter().re + r.GetRadius(), 1.0 / zoom, 1e-12);
  }
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

TEST_F(SmithChartTest, FiguresDrawWithTheirTicksAndSymbols) {
  Make(4);
  // The trace brings in one region; the setters below replace it with the mixture of figures under
  // test.
  PolarCirRegArcDrawing* figures =
      AddFigures<RegionColumn>(std::vector<RegionParam>{{{0, 0}, 0.1, true}}, TRACE_CIRC_REG);
  ASSERT_NE(figures, nullptr);
  CurveAttribute().SetShowcurveSymbols(true);
  CurveAttribute().SetSymbolColor(RGB(0, 128, 255));
  LayOut(m_device);
  // One small region ticked inside, one of radius 1 ticked outside, and one so large that its tick
  // count has to be capped.
  figures->SetRegionData({{{0, 0}, 0.1, true}, {{0.5, 0}, 1.0, false}, {{0, 0}, 1e9, true}});
  figures->SetCircleData({{{0.2, 0.1}, 0.3}});
  // The start angle of 2.0 is greater than the stop angle of 1.0, which shows whether the drawing
  // would swap them.
  figures->SetArcData({{{-0.3, 0.2}, 0.2, 2.0, 1.0}});
  // Without this the drawing could go on using what it built for the earlier region.
  figures->SetNeedsRebuild();
  m_df.ClearCalls();
  figures->Draw(&m_device, m_view, true);
  // Circles (three regions and a circle) with 160 segments, the arc with 100, drawn as given.
  EXPECT_EQ(Lines(m_df, 160).size(), 4u);
  const auto arcs = Lines(m_df, 101);
  ASSERT_EQ(arcs.size(), 1u);
  // The first point lies at the start angle of 2.0, so the two angles were not exchanged.
  EXPECT_NEAR(arcs[0]->f[0], -0.3 + 0.2 * std::cos(2.0), 1e-6);
  // Ticks: 3 for radius 0.1 (inside), 18 for radius 1 (outside), the cap for 1e9.
  const auto ticks = Lines(m_df, 2);
  ASSERT_EQ(ticks.size(), 3u + 18u + 360u);
  // Distance of the tick's end k from a centre on the x axis; points are three floats apart.
  auto radiusOf = [](const vgl_DrawCall* t, int k, double cx) {
    return std::hypot(t->f[3 * k] - cx, t->f[3 * k + 1]);
  };
  for (int i = 0; i < 3; ++i) {
    // A tick is 0.04 long. Inside a radius of 0.1 it runs from 0.06 to the circle.
    EXPECT_NEAR(radiusOf(ticks[i], 0, 0), 0.06, 1e-6);
    EXPECT_NEAR(radiusOf(ticks[i], 1, 0), 0.1, 1e-6);
  }
  // The ticks come in the order of the regions, so 3 to 20 belong to the second one, centred at
  // 0.5. They point outwards, to 1 + 0.04.
  for (int i = 3; i < 21; ++i) EXPECT_NEAR(radiusOf(ticks[i], 0, 0.5), 1.04, 1e-6);
  // A symbol at each figure's centre in the symbol colour.
  const auto symbols = m_df.CallsOf(vgl_Op::PolygonDC);
  ASSERT_FALSE(symbols.empty());
  std::vector<std::pair<float, float>> centres;
  // Each symbol polygon carries its centre in its first two floats.
  for (const vgl_DrawCall* c : symbols) centres.emplace_back(c->f[0], c->f[1]);
  // Four places for five figures, because the first and the third region share the origin.
  for (auto centre : {std::pair<float, float>{0, 0}, {0.5f, 0}, {0.2f, 0.1f}, {-0.3f, 0.2f}})
    EXPECT_NE(std::find(centres.begin(), centres.end(), centre), centres.end())
        << centre.first << " " << centre.second;
  // Colours are recorded as fractions of 1, so green is scaled back and rounded before it is
  // compared with 128.
  bool symbolColour = false;
  for (const vgl_DrawCall* c : m_df.CallsOf(vgl_Op::Color))
    symbolColour |= std::lround(c->f[1] * 255) == 128 && c->f[2] == 1.0f;
  EXPECT_TRUE(symbolColour);
  EXPECT_EQ(diag::AssertSink::Count(), 0u) << FiredChecks();
}

TEST_F(SmithChartTest, TheMediatorAnswersTheCoordinateQueriesOfMarkers) {
  // Marker drawings take their coordinates from the curve mediator.
  Make(4);
  AddTrace({0.2, 0.4, 0.6});
  // The group has to be up to date before its points can be asked for.
  Group().EnsureValid(0);
  const auto* coordinate = dynamic_cast<const IPlotCoordinate*>(m_manager->GetPolarMediator());
  ASSERT_NE(coordinate, nullptr);
  EXPECT_EQ(coordinate->GetCoordinateKind(), 2);
  std::vector<CartesianCoordinateName> names;
  // The five names are the same ones the display type manager gives for a Smith chart.
  EXPECT_EQ(coordinate->GetCoordinateNames(names), 5);
  // The query goes by the drawing's ID, which is not the source's ID.
  const long curveID = Group().GetCurveDrawingForSource(m_sources.back()->GetID())->GetDrawingID();
  std::vector<std::vector<Value>> points;
  unsigned component = 0;
  EXPECT_TRUE(coordinate->GetCurveDataPoints(points, component, curveID));
  // One point comes back for each sample of the trace.
  EXPECT_EQ(points.size(), 3u);
}

// The count is 18 times the radius, cut to a whole number: 0.2 gives 3.6 and so 3, and 10 gives
// 180. Below three it is raised to 3, above 360 it is capped. For 1e9 the product of 1.8e10 does
// not fit an int, so the limit must apply before the conversion. A negative or NaN radius gets the
// minimum.
TEST(PolarCirRegArcTickCountTest, RegionsGetEighteenTicksPerUnitBetweenThreeAndTheCap) {
  struct Case {
    double radius;
    int ticks;
  };
  for (const Case c : {Case{0.1, 3},
                       {0.2, 3},
                       {1.0, 18},
                       {10.0, 180},
                       {1e4, 360},
                       {1e9, 360},
                       {-1.0, 3},
                       {std::nan(""), 3}})
    EXPECT_EQ(PolarCirRegArcDrawing::RegionTickCount(c.radius), c.ticks) << c.radius;
}

}  // namespace
