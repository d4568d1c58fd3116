// The Smith contour plot (plot type 8): contour traces over reflection magnitude (X) and angle
// in degrees (Y) on a Smith chart. Its manager answers the Smith chart's plot type, its group
// builds every grid node onto the unit disc, its read-outs add the Smith quantities, and its
// mediator, sorter and view are the polar chart's with the contour kind's answers.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <initializer_list>
#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "contour/CContourDrawing.h"
#include "contour/CSmithContourCurveBuilder.h"
#include "contour/CSmithContourDisplayTypeManager.h"
#include "contour/CSmithContourGroup.h"
#include "contour/CSmithContourMediator.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxscene/device/CDrawFun3DDevice.h"
#include "kxvistools/draw/vgl_RecordDrawFun.h"
#include "mfc/core/CRect.h"
#include "plot/CSmithContourPlotView.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/PolarCircleAxisAttribute.h"
#include "plot/PolarPlotRenderAttribute.h"
#include "plot/PolarRhoAxisAttribute.h"
#include "plot/TraceType.h"
#include "polar/PolarCircleAxisDataSource.h"
#include "polar/PolarGridDataSource.h"

namespace {

constexpr int kSmithContourPlot = 8;

// Fixture with a real document of the Smith contour type, not a recording kind, so the tests see
// the manager, mediator, group and view that the document itself creates.
class SmithContourPlotTest : public PlotModuleTest {
 protected:
  // Every step depends on the one before: the manager comes from the initialised document, the
  // mediator from the manager. A fatal assertion here leaves SetUp, and the test body is then not
  // run, so tests can use the pointers without checking them.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    // Square, and of the same size as the recording device that the seam test draws on.
    const CRect size(0, 0, 800, 800);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), kSmithContourPlot, "S", nullptr, &size));
    m_manager = dynamic_cast<CSmithContourDisplayTypeManager*>(m_doc->GetDisplayTypeManager());
    ASSERT_NE(m_manager, nullptr);
    m_mediator = dynamic_cast<CSmithContourMediator*>(m_manager->GetMediatorForEdit());
    ASSERT_NE(m_mediator, nullptr);
    m_view = dynamic_cast<CSmithContourPlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  // The document holds on to the fixture's owner, view defaults and customizer, so it is released
  // before the base takes them down.
  void TearDown() override {
    m_doc.reset();
    PlotModuleTest::TearDown();
  }

  // Fetched from the mediator on each call and dereferenced at once; valid as long as the document
  // lives.
  CSmithContourGroup& Group() { return *m_mediator->GetSmithContourGroup(); }
  // A contour trace of value x over magnitudes xs and angles ys; answers its source id.
  long AddContour(long traceID, const std::vector<double>& xs, const std::vector<double>& ys) {
    // X runs fastest: each angle contributes one row with a value per magnitude. For xs {0, 1} and
    // ys {0, 90} the values are 0, 1, 0.1, 1.1. The 0.1 per row makes the data vary along both
    // axes.
    std::vector<double> values;
    for (std::size_t j = 0; j < ys.size(); ++j)
      for (double x : xs) values.push_back(x + 0.1 * static_cast<double>(j));
    // The trace is made known to the owner before the document receives a graph for it.
    m_owner.AddTrace(traceID, L"Gain");
    return m_doc->AddContourGraph(L"", L"y", L"z", xs, ys, values, Units::knone, rep::kY1Axis,
                                  Units::knone, TRACE_CONTINUOUS, 1e300, -1e300, 0, 9, traceID, 1,
                                  true, nullptr);
  }
  // Null when the source has no drawing or the drawing is not a contour, so a non-null answer also
  // proves the kind.
  CContourDrawing* Drawing(long sourceID) {
    return dynamic_cast<CContourDrawing*>(Group().GetCurveDrawingForSource(sourceID));
  }
  // These settings belong to the plot and not to a curve, hence the lookup with the invalid id.
  // Changes made through the reference last for the rest of the test.
  PolarPlotRenderAttribute& RenderSettings() {
    bool created = false;
    PolarPlotRenderAttribute* render = nullptr;
    m_doc->GetDocAttribServer().GetAttribForEdit(created, &render, id::invalidID);
    return *render;
  }

  std::unique_ptr<PlotDoc> m_doc;
  // This pointer and the two after it are borrowed from the document and dangle once TearDown has
  // reset it.
  CSmithContourDisplayTypeManager* m_manager = nullptr;
  CSmithContourMediator* m_mediator = nullptr;
  CSmithContourPlotView* m_view = nullptr;
};

TEST_F(SmithContourPlotTest, TheKindIsASmithChartWithTheSmithChartsStockSources) {
  EXPECT_EQ(m_manager->GetPlotType(), 4);
  EXPECT_EQ(Group().GetPlotType(), 4);
  // The contour base keeps plot type 8: its read-out is the Smith chart's.
  EXPECT_EQ(m_manager->GetCoordinateKind(), 2);
  // The group is not offered through the general curve-group interface; callers reach it by way of
  // the mediator.
  EXPECT_EQ(m_manager->GetInterface(typeid(ICurveGroup*)), nullptr);

  const PolarCircleAxisAttribute* axis = Group().GetCircleAxisAttribute();
  ASSERT_NE(axis, nullptr);
  // Over the full circle, 36 major divisions put one at every 10 degrees.
  EXPECT_EQ(axis->GetMajorDivCount(), 36);
  EXPECT_EQ(axis->GetMinorDivCount(), 5);
  EXPECT_FALSE(RenderSettings().GetShowCircleGrid());
  EXPECT_FALSE(RenderSettings().GetShowAngleGrid());
  // The grid and the circle axis already have their drawings straight after InitPlot, before any
  // trace is added.
  EXPECT_TRUE(m_manager->HasDrawingForSource(*Group().GetGridDataSource()));
  EXPECT_TRUE(m_manager->HasDrawingForSource(*Group().GetCircleAxisDataSource()));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SmithContourPlotTest, TheBuilderTakesTheAngleFromYAndTheMagnitudeFromXAsOneRun) {
  const BaseCurveBuilder& builder = *Group().GetCurveBuilder();
  EXPECT_EQ(builder.GetColumnKinds(), std::set<int>{1});
  // The crossing is intended: the chart takes the angle first and the magnitude second, while the
  // contour source stores magnitudes as its X column 0 and angles as its Y column 1. So the
  // builder's X reads column 1 and its Y reads column 0.
  EXPECT_EQ(builder.GetXSource().m_component, 0);
  EXPECT_EQ(builder.GetXSource().m_column, 1);
  EXPECT_EQ(builder.GetYSource().m_component, 0);
  EXPECT_EQ(builder.GetYSource().m_column, 0);
  // Neither splitting nor whole-curve interpolation may touch the nodes, since the grid is
  // addressed by position and must stay one unbroken run.
  EXPECT_FALSE(builder.GetClampConfig().m_split);
  EXPECT_FALSE(builder.GetReductionOption().m_interpolateWholeCurve);
}

TEST_F(SmithContourPlotTest, GridNodesLandOnTheUnitDiscByAngleAndMagnitude) {
  const std::vector<double> xs{0, 0.5, 1};
  // The angles hold two pairs with one direction each, -180 with 180 and -90 with 270, so the
  // cases can check that equal directions land on equal points. They span 450 degrees, more than
  // one turn, and no closing row is added to them.
  const std::vector<double> ys{-180, -90, 0, 90, 180, 270};
  const long source = AddContour(1, xs, ys);
  // Builds the chart points; the drawing is looked at only after this.
  Group().EnsureValid(0);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  // Starts at a value that is neither bound, so the 0 and 1 below must come from the call.
  double rhoMin = 7, rhoMax = 7;
  Group().GetRhoAxisAttribute()->GetRhoRange(rhoMin, rhoMax);
  EXPECT_EQ(rhoMin, 0.0);
  EXPECT_EQ(rhoMax, 1.0);

  std::vector<double> cx, cy;
  drawing->GetAllPoints(cx, cy);
  // One chart point per node: the chart mixes both coordinates.
  ASSERT_EQ(cx.size(), xs.size() * ys.size());
  ASSERT_EQ(cy.size(), cx.size());
  // Node (i, j) is magnitude i at angle j. The index follows the order of the source, magnitudes
  // fastest: node(1, 5) is entry 5 * 3 + 1 = 16 of 18.
  auto node = [&](std::size_t i, std::size_t j) {
    return std::pair{cx[j * xs.size() + i], cy[j * xs.size() + i]};
  };
  // The expected point is (magnitude * cos(angle), magnitude * sin(angle)). For i = 1, j = 1 that
  // is 0.5 at -90 degrees, which gives (0, -0.5).
  const struct {
    std::size_t i, j;
    double x, y;
  } cases[] = {
      {2, 2, 1, 0},     // magnitude 1 at 0 degrees: the rim at the right
      {2, 0, -1, 0},    // -180 degrees: the rim at the left
      {2, 4, -1, 0},    // 180 degrees
      {2, 3, 0, 1},     // 90 degrees: the top
      {1, 1, 0, -0.5},  // -90 degrees, half way
      {1, 5, 0, -0.5},  // 270 degrees: the same point
      {0, 3, 0, 0},     // magnitude 0: the centre
  };
  for (const auto& c : cases) {
    const auto [x, y] = node(c.i, c.j);
    // A tolerance is needed because cosine and sine of multiples of 90 degrees do not come out as
    // exact zeros in floating point.
    EXPECT_NEAR(x, c.x, 1e-6) << xs[c.i] << " at " << ys[c.j];
    EXPECT_NEAR(y, c.y, 1e-6) << xs[c.i] << " at " << ys[c.j];
  }
}

TEST_F(SmithContourPlotTest, LevelLinesCloseAcrossTheAngleSeam) {
  // Angles 0 to 350 degrees go round the chart but for the last step back to 0. Level circles
  // about a point at 355 degrees cross that seam.
  std::vector<double> xs, ys, values;
  // Eleven magnitudes by 36 angles make 396 values. The built drawing has to hold 11 * 37 = 407,
  // because the row at the first angle is repeated behind the last one.
  for (int m = 0; m <= 10; ++m) xs.push_back(m / 10.0);
  for (int a = 0; a < 360; a += 10) ys.push_back(a);
  const auto point = [](double magnitude, double degrees) {
    return std::polar(magnitude, degrees * M_PI / 180.0);
  };
  // Each value is the node's distance from the point at magnitude 0.6 and 355 degrees, so level
  // lines are circles about it. That point lies midway between the last angle, 350, and the first,
  // 0, where the grid as given has no cell. The loops keep magnitudes fastest, as the source
  // expects.
  for (double a : ys)
    for (double m : xs) values.push_back(std::abs(point(m, a) - point(0.6, 355.0)));
  m_owner.AddTrace(1, L"Gain");
  // Calls the document directly, because AddContour makes up its own values and this test needs
  // the distances.
  const long source = m_doc->AddContourGraph(L"", L"y", L"z", xs, ys, values, Units::knone,
                                             rep::kY1Axis, Units::knone, TRACE_CONTINUOUS, 1e300,
                                             -1e300, 0, 9, 1, 1, true, nullptr);
  Group().EnsureValid(0);
  CContourDrawing* drawing = Drawing(source);
  ASSERT_NE(drawing, nullptr);
  // Stands in for a screen and records the draw calls, so the test can tell that something was
  // drawn without looking at pixels.
  vgl_RecordDrawFun recorder;
  CDrawFun3DDevice device(&recorder, IDraw3DDevice::kScreenDevice, 800, 800);
  drawing->Draw(&device, static_cast<IPlotRefreshContext*>(nullptr), true);
  EXPECT_FALSE(recorder.Calls().empty());

  // The first row closes the grid once more after the last.
  EXPECT_EQ(drawing->GetValues().size(), xs.size() * (ys.size() + 1));
}

// The check is a static function of the angle list alone, so it needs no plot and no fixture.
TEST(SmithContourSeamTest, AnglesCloseWhenOnlyTheLastStepIsMissing) {
  // Lists count angles, the first being from and the last from + step * (count - 1): steps(0, 10,
  // 36) ends at 350.
  const auto steps = [](double from, double step, int count) {
    std::vector<double> out;
    for (int k = 0; k < count; ++k) out.push_back(from + step * k);
    return out;
  };
  // The rule compares the gap left to a full turn with the widest step. From 0 to 350 the gap is
  // 10, as wide as a step, so the grid closes; with 35 angles it is 20 and stays open. The uneven
  // list has steps of 90, 90 and 120 and a gap of 60, which closes. Two angles do not suffice even
  // though gap and step are both 180, and a change of direction or a repeated angle rules closing
  // out.
  const struct {
    const char* name;
    std::vector<double> degrees;
    bool closes;
  } cases[] = {
      {"0 to 350 by 10", steps(0, 10, 36), true},
      {"-170 to 180 by 10", steps(-170, 10, 36), true},
      {"falling, 350 to 0", steps(350, -10, 36), true},
      {"uneven, a gap narrower than the widest step", {0, 90, 180, 300}, true},
      {"-180 to 180: already closed", steps(-180, 10, 37), false},
      {"one step more than round", steps(0, 10, 38), false},
      {"a gap of two steps", steps(0, 10, 35), false},
      {"a quarter", steps(0, 10, 10), false},
      {"two angles", {0, 180}, false},
      {"not steady", {0, 120, 60, 240}, false},
      {"a repeated angle", {0, 120, 120, 240}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CSmithContourCurveBuilder::AnglesGoRound(c.degrees), c.closes) << c.name;
}

TEST_F(SmithContourPlotTest, OnlyContourSourcesGetDrawings) {
  // A sampled curve source, offered through the same link visitor that the manager gives out for
  // its sources. It must be passed over without leaving a drawing or raising the curve count.
  CurveBuildTestSource ordinary({0, 1, 2}, {0.1, 0.2, 0.3}, 9001);
  m_manager->GetLinkVisitor().VisitCurve(ordinary);
  EXPECT_FALSE(m_manager->HasDrawingForSource(ordinary));
  EXPECT_EQ(Group().GetNumCurves(), 0);

  const long source = AddContour(1, {0, 1}, {0, 90});
  const auto* contour = dynamic_cast<CContourDrawing*>(Drawing(source));
  ASSERT_NE(contour, nullptr);
  EXPECT_EQ(contour->GetChart(), ContourChart::kSmith);
  // The contour is the first to be counted, which confirms that the ordinary source left nothing
  // behind.
  EXPECT_EQ(Group().GetNumCurves(), 1);
}

TEST_F(SmithContourPlotTest, ReadOutsOfAGivenAngleAndMagnitudeAddTheSmithQuantities) {
  // Three values are one too many: the group takes the angle and the magnitude and refuses the
  // list by answering false.
  std::vector<Value> three{Value(0.0, Units::knone), Value(0.5, Units::knone),
                           Value(1.0, Units::knone)};
  EXPECT_FALSE(Group().GetCurveValuesAtSweepIndex(three, 0, id::invalidID));

  RenderSettings().SetShowImpedanceGrid(true);
  RenderSettings().SetShowAdmittanceGrid(true);
  // Angle 0 and magnitude 0.5 give a reflection of 0.5 + 0i. The impedance is (1 + 0.5) / (1 -
  // 0.5) = 3 and the admittance its inverse, 1/3, both real. The last entry is the same ratio
  // built from the magnitude alone, again 3.
  std::vector<Value> values{Value(0.0, Units::knone), Value(0.5, Units::knone)};
  ASSERT_TRUE(Group().GetCurveValuesAtSweepIndex(values, 0, id::invalidID));
  // The quantities are appended behind the two given values: one for each grid shown, then two
  // that do not depend on the grids.
  ASSERT_EQ(values.size(), 6u);
  EXPECT_NEAR(values[2].GetComplexValue().real(), 3.0, 1e-9);
  EXPECT_NEAR(values[2].GetComplexValue().imag(), 0.0, 1e-9);
  EXPECT_NEAR(values[3].GetComplexValue().real(), 1.0 / 3.0, 1e-9);
  EXPECT_NEAR(values[3].GetComplexValue().imag(), 0.0, 1e-9);
  EXPECT_NEAR(values[4].GetValue(), 0.0, 1e-9);
  EXPECT_NEAR(values[5].GetValue(), 3.0, 1e-9);
  for (std::size_t i = 2; i < values.size(); ++i) EXPECT_EQ(values[i].GetUnits(), 90) << i;

  // The impedance grid stays on, so exactly one entry drops out and five remain.
  RenderSettings().SetShowAdmittanceGrid(false);
  // The list is filled afresh because the previous call lengthened it; passing it on would hand
  // over six values instead of two.
  values = {Value(0.0, Units::knone), Value(0.5, Units::knone)};
  ASSERT_TRUE(Group().GetCurveValuesAtSweepIndex(values, 0, id::invalidID));
  EXPECT_EQ(values.size(), 5u);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(SmithContourPlotTest, WithoutThePlotsRenderSettingsTheGridQuantitiesAreLeftOut) {
  // A group built by hand without manager or mediator has no way to the plot's render settings.
  CSmithContourGroup orphan(nullptr, nullptr, std::make_unique<CSmithContourCurveBuilder>(nullptr),
                            nullptr, 1);
  std::vector<Value> values{Value(0.0, Units::knone), Value(0.5, Units::knone)};
  // The read-out still succeeds: the absent settings are reported, both grid quantities are left
  // out, and the two independent ones move up to positions 2 and 3.
  ASSERT_TRUE(orphan.GetCurveValuesAtSweepIndex(values, 0, id::invalidID));
  EXPECT_TRUE(diag::AssertSink::Has("pPPRA"));
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[3].GetValue(), 3.0, 1e-9);
}

TEST_F(SmithContourPlotTest, TheMediatorMapsToKeyOneAndMakesPolarControllers) {
  // The list already holds a key. Each call appends key 1 and answers the new length, so the calls
  // give 2 and then 3 and the 7 stays in front.
  std::vector<long> keys{7};
  EXPECT_EQ(m_mediator->GetCurveDefinitions(keys, 0), 2u);
  EXPECT_EQ(m_mediator->GetCurveDefinitions(keys, 0), 3u);
  EXPECT_EQ(keys, (std::vector<long>{7, 1, 1}));
  EXPECT_EQ(m_mediator->CheckCurve(0), 1);
  EXPECT_EQ(m_mediator->GetPolarCurveGroup(), &Group());
  EXPECT_EQ(m_mediator->GetCurveUnits(nullptr), Units::knone);

  const long source = AddContour(1, {0, 1}, {0, 90});
  EXPECT_EQ(m_mediator->GetCurveDrawingID(source, 1), Drawing(source)->GetDrawingID());
  // An id that no source has gives the invalid id and not some other drawing's.
  EXPECT_EQ(m_mediator->GetCurveDrawingID(source + 100, 1), id::invalidID);

  // Only the graph sub-view has a controller here. Any other id yields null together with a
  // recorded assertion.
  EXPECT_EQ(m_mediator->CreateSubViewController(m_mediator->GetGraphSubViewID() + 1, *m_view),
            nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("subViewID == GetGraphSubViewID()"));
  auto controller = m_mediator->CreateSubViewController(m_mediator->GetGraphSubViewID(), *m_view);
  ASSERT_NE(controller, nullptr);
  // No fit was asked: the chart's own camera, not the contour base's unit square.
  float x0, x1, y0, y1, z0, z1;
  // The square from -1 to 1 encloses the unit disc. The call fills the z pair as well, but that is
  // not part of the comparison.
  controller->GetFitAllCameraSettings(x0, x1, y0, y1, z0, z1);
  EXPECT_EQ((std::vector<float>{x0, x1, y0, y1}), (std::vector<float>{-1, 1, -1, 1}));
}

TEST_F(SmithContourPlotTest, ContoursSortAmongTheCurvesAboveTheChart) {
  const long source = AddContour(1, {0, 1}, {0, 90});
  // The contour goes in first on purpose, ahead of the chart's own drawings, so the sort has to
  // move it to pass.
  std::list<const IPlotDrawing*> sorted{Drawing(source)};
  for (const IPlotDataSource* stock : std::initializer_list<const IPlotDataSource*>{
           Group().GetGridDataSource(), Group().GetCircleAxisDataSource()}) {
    std::list<const IPlotDrawing*> drawings;
    // Each stock source has exactly one drawing, so taking the front one loses nothing.
    ASSERT_EQ(m_manager->GetDrawings(stock->GetID(), drawings), 1u);
    sorted.push_back(drawings.front());
  }
  // Keeps the order before the sort, contour, grid, circle axis, as the reference for the checks.
  // Afterwards the grid has to lead and the contour has to come last.
  const std::list<const IPlotDrawing*> unsorted = sorted;
  m_manager->SortDrawings(sorted, nullptr);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted.back(), unsorted.front());
  EXPECT_EQ(sorted.front(), *std::next(unsorted.begin()));
}

TEST_F(SmithContourPlotTest, TheViewOffersPointMarkersAndColorKeys) {
  // Snap mode and marker functions are asked through the base class, the remaining answers through
  // the Smith contour view itself.
  BasePlotView& base = *m_view;
  EXPECT_EQ(base.GetSnapMode(), 5);
  EXPECT_EQ(base.GetSupportedMarkerFuncs(), 1u);
  EXPECT_TRUE(m_view->SupportsColorKeys());
  EXPECT_NE(m_view->GetPolarLayoutManager(), nullptr);

  // Over another kind's manager the view has no layout manager.
  PlotDoc other(&m_owner, &m_viewDefaults, &m_customizer);
  const CRect size(0, 0, 400, 300);
  ASSERT_TRUE(other.InitPlot(&Parent(), 7, "C", nullptr, &size));
  // The view is placed by hand over a document of another plot type, whose manager is not the one
  // it looks for; it must then answer null. Declared after the document, it is also destroyed
  // before it.
  CSmithContourPlotView view(other);
  EXPECT_EQ(view.GetPolarLayoutManager(), nullptr);
}

}  // namespace
