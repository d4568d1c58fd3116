// A Cartesian curve group's read-out, screen conversions, ticks, curve values, snapping,
// probing and best vertical fit, in a plot of the sample kind whose grid has one drawing laid
// out over pixels 0..1000 of a 1000 x 1000 screen (logical units are pixels here).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CartesianGroupFixture.h"
#include "cartesian/CartesianCamSetting.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianScreenDataTransform.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveProbe.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "probes/IgnoringProbeHitVisitor.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeVertexHit.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

using namespace cartesian_test;

constexpr int kSize = 1000;

struct Cam {
  float x0, x1, y0, y1;
};

// A view with a screen device, an attribute server and drawings it may hide.
class ScreenContext : public SampleViewContext {
 public:
  ScreenContext(long viewID, PlotAttributeServer* server)
      : SampleViewContext(viewID), m_device(kSize, kSize), m_server(server) {}
  CScreen3DDevice* GetScreenDevice() const override {
    return const_cast<CScreen3DDevice*>(&m_device);
  }
  PlotAttributeServer* GetViewAttrServer() const override { return m_server; }
  bool IsDrawingVisibleInView(const IDrawing3D* drawing) const override {
    return drawing != nullptr && m_hidden.count(drawing) == 0;
  }
  CScreen3DDevice m_device;
  PlotAttributeServer* m_server;
  std::set<const IDrawing3D*> m_hidden;
};

// The engine's curve drawing, counting its builds (each starts by clearing the render data).
class BuiltCurve : public CurveDrawing {
 public:
  BuiltCurve(long id, CartesianCurveGroup* group, ICurveDataSource* source, IPlotDoc* doc)
      : CurveDrawing(id, nullptr, group, source, 30.0f, doc) {}
  void ClearRenderData() override {
    ++m_builds;
    if (m_buildLog != nullptr) m_buildLog->push_back(GetDrawingID());
    CurveDrawing::ClearRenderData();
  }
  int m_builds = 0;
  std::vector<long>* m_buildLog = nullptr;
};

// Sweep value i is 100 + 10 i; `flat` gives every index the same value.
class SweepGroup : public CartesianCurveGroup {
 public:
  using CartesianCurveGroup::CartesianCurveGroup;
  bool m_flat = false;

 protected:
  bool GetPrimarySweepValue(Value& out, unsigned index, long) const override {
    if (index > 1000) return false;
    out = Value(m_flat ? 100.0 : 100.0 + 10.0 * index, Units::knone);
    return true;
  }
};

class CartesianReadoutTest : public CartesianGroupFixture {
 protected:
  void SetUp() override {
    CartesianGroupFixture::SetUp();
    // The document's own manager holds the grid's drawings.
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
    m_server = std::make_unique<PlotAttributeServer>(&DocI().GetAttributeManager(), kViewID);
    m_context = std::make_unique<ScreenContext>(kViewID, m_server.get());
    m_subViews.Add(kViewID);
    m_group =
        std::make_unique<SweepGroup>(m_manager.get(), &DocI(), &m_subViews, kSubView, 0, AString());
    m_group->CreateStockSources();
  }
  void TearDown() override {
    m_context.reset();
    // The grid drawings live in the document's manager; the group's source goes first.
    if (auto* manager = ScopedSamplePlotKind::LastManager(); manager && m_group)
      manager->RemoveDrawingsForSource(*m_group->GetGridSource());
    m_built.clear();
    m_group.reset();
    m_server.reset();
    CartesianGroupFixture::TearDown();
  }
  SweepGroup& Group() { return static_cast<SweepGroup&>(*m_group); }
  // The grid's one drawing, laid out over the whole screen.
  const IPlotDrawing* AddGridDrawing(long drawingID = 4000) {
    auto* manager = ScopedSamplePlotKind::LastManager();
    auto drawing = std::make_unique<SampleDrawing>(drawingID, m_group->GetGridSource(), &DocI(),
                                                   SampleDrawing::Kind::kOther);
    const IPlotDrawing* raw = drawing.get();
    manager->AddDrawingForSource(std::move(drawing));
    auto* layout = new BasicLayoutAttribute();
    layout->SetLayoutRect(RECT{0, 0, kSize, kSize});
    m_server->SetAttrib(layout, drawingID);
    return raw;
  }
  BuiltCurve& AddXY(std::vector<double> xs, std::vector<double> ys, rep::YAxis axis,
                    long drawingID = 0) {
    const long sourceID = 9000 + static_cast<long>(m_sources.size());
    m_sources.push_back(std::make_unique<UnitSource>(xs, ys, sourceID, Units::knone));
    SetCurveAxis(sourceID, axis);
    if (drawingID == 0) drawingID = 500 + static_cast<long>(m_built.size());
    m_built.push_back(
        std::make_unique<BuiltCurve>(drawingID, m_group.get(), m_sources.back().get(), &DocI()));
    m_group->AddCurve(m_built.back().get());
    return *m_built.back();
  }
  // Axes 0..10 on both X and Y1: x = 100 X pixels, y = 1000 - 100 Y.
  void Resync() { m_group->Resync(false, 0); }
  void ExpectRange(CartesianAxisType axis, double min, double max) {
    const CartesianAxisDetails* det = m_group->GetAxisDetails(axis);
    ASSERT_NE(det, nullptr);
    ASSERT_EQ(det->m_dataMinUN, min) << axis;
    ASSERT_EQ(det->m_dataMaxUN, max) << axis;
  }

  std::unique_ptr<PlotAttributeServer> m_server;
  std::unique_ptr<ScreenContext> m_context;
  std::vector<std::unique_ptr<BuiltCurve>> m_built;
};

// --- Read-out

TEST_F(CartesianReadoutTest, ReadOutNamesTheAxesWithCurvesAndIndexesACurvesColumn) {
  AddGridDrawing();
  AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  BuiltCurve& onY3 = AddXY({0, 10}, {0, 10}, rep::YAxis(3));
  Resync();
  std::vector<AString> names;
  EXPECT_EQ(3, m_group->GetCoordinateNames(names));
  EXPECT_EQ(names, (std::vector<AString>{L"X", L"Y1", L"Y3"}));
  std::vector<Value> values;
  ASSERT_TRUE(m_group->GetPlotCoordinateByScreen(values, 500, 250, *m_context));
  ASSERT_EQ(values.size(), 3u);
  EXPECT_DOUBLE_EQ(values[0].GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(values[1].GetValue(), 7.5);
  std::vector<int> indices;
  m_group->GetCoordinateIndicesForCurve(indices, onY3.GetDrawingID());
  EXPECT_EQ(indices, (std::vector<int>{0, 2}));
}

TEST_F(CartesianReadoutTest, WithoutCurvesTheReadOutShowsXAndY1WithPrintfFormats) {
  AddGridDrawing();
  Resync();
  std::vector<AString> names, formats;
  m_group->GetCoordinateNames(names);
  EXPECT_EQ(names, (std::vector<AString>{L"X", L"Y1"}));
  ASSERT_EQ(2, m_group->GetCoordinateFormats(formats, kSubView));
  for (const AString& f : formats) {
    const std::string s = f.ToUtf8();
    EXPECT_EQ(s.front(), '%') << s;
    EXPECT_TRUE(s.back() == 'f' || s.back() == 'E') << s;
    EXPECT_NE(s.find('.'), std::string::npos) << s;
  }
  EXPECT_EQ(0, m_group->GetCoordinateFormats(formats, kSubView + 1));
}

TEST_F(CartesianReadoutTest, APointOutsideTheRectangleIsReadOnlyWhenAllowed) {
  AddGridDrawing();
  AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  std::vector<Value> values;
  EXPECT_TRUE(m_group->GetPlotCoordinateByScreen(values, kSize, 500, *m_context));
  EXPECT_FALSE(m_group->GetPlotCoordinateByScreen(values, kSize + 1, 500, *m_context));
  std::vector<AString> texts;
  EXPECT_FALSE(m_group->GetPlotCoordinateText(texts, kSize + 1, 500, *m_context, false));
  EXPECT_TRUE(m_group->GetPlotCoordinateText(texts, kSize + 1, 500, *m_context, true));
  EXPECT_EQ(texts.size(), 2u);
}

TEST_F(CartesianReadoutTest, AGroupWhoseGridIsNotShownIsHiddenInTheView) {
  AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  // No grid drawing at all, then a drawing the view does not show.
  EXPECT_FALSE(m_group->IsPointInGroup(500, 500, *m_context, &m_context->m_device));
  EXPECT_EQ(id::invalidID, m_group->GetSubViewIDAtScreen(500, 500, *m_context));
  const IPlotDrawing* grid = AddGridDrawing();
  EXPECT_TRUE(m_group->IsPointInGroup(500, 500, *m_context, &m_context->m_device));
  EXPECT_EQ(kSubView, m_group->GetSubViewIDAtScreen(500, 500, *m_context));
  m_context->m_hidden.insert(grid);
  EXPECT_FALSE(m_group->IsPointInGroup(500, 500, *m_context, &m_context->m_device));
  EXPECT_EQ(id::invalidID, m_group->GetSubViewIDAtScreen(500, 500, *m_context));
  std::vector<Value> values;
  EXPECT_FALSE(m_group->GetPlotCoordinateByScreen(values, 500, 500, *m_context));
}

TEST_F(CartesianReadoutTest, ScreenPositionsOfTwoValuesAreTruncatedAndFailuresReported) {
  AddGridDrawing();
  BuiltCurve& curve = AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  ExpectRange(AXIS_X, 0, 10);
  ExpectRange(AXIS_Y1, 0, 10);
  int x = -5, y = -5;
  const long id = curve.GetDrawingID();
  EXPECT_FALSE(m_group->GetScreenCoordinateByPlot(
      x, y, {Value(1, Units::knone), Value(2, Units::knone), Value(3, Units::knone)}, id,
      *m_context));
  // 0.107 -> 10.7 pixels, 10.004 -> -0.4 pixels.
  ASSERT_TRUE(m_group->GetScreenCoordinateByPlot(
      x, y, {Value(0.107, Units::knone), Value(10.004, Units::knone)}, id, *m_context));
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 0);
  // A value the log axis cannot show has no pixel: false, not (0, 0) as if it had one.
  m_group->SetAxisScale(AXIS_Y1, AXIS_LOGARTHMIC, true);
  EXPECT_FALSE(m_group->GetScreenCoordinateByPlot(
      x, y, {Value(1.0, Units::knone), Value(-1.0, Units::knone)}, id, *m_context));
}

// A window shrunk until the graph has no room: no value has a pixel, and that is no fault.
TEST_F(CartesianReadoutTest, AGraphWithNoRoomGivesNoScreenPositionAndReportsNothing) {
  const IPlotDrawing* grid = AddGridDrawing();
  auto* layout = new BasicLayoutAttribute();
  layout->SetLayoutRect(RECT{0, 0, 0, 0});
  m_server->SetAttrib(layout, grid->GetDrawingID());
  BuiltCurve& curve = AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  diag::AssertSink::Reset();
  int x = -5, y = -5;
  EXPECT_FALSE(m_group->GetScreenCoordinateByPlot(
      x, y, {Value(5, Units::knone), Value(5, Units::knone)}, curve.GetDrawingID(), *m_context));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

// --- Ticks

// Reference: matplotlib's LogLocator over 1..1000 (majors at the decades; minors with subs
// 2..9), normalised by log10(v) / 3. matplotlib 3.6.3 (Debian's python3-matplotlib) gives this
// table exactly, bit for bit:
//   from matplotlib.ticker import LogLocator
//   ticks = lambda subs: [math.log10(v) / 3 for v in LogLocator(10, subs, numticks=100)
//                         .tick_values(1, 1000) if 1 <= v <= 1000]
//   ticks((1.0,)), ticks(tuple(range(2, 10)))
// as does the locator's definition, [log10(s * 10**d) / 3 for d in range(3) for s in range(2, 10)].
const std::vector<double> kLogMajors = {0.0, 0.3333333333333333, 0.6666666666666666, 1.0};
const std::vector<double> kLogMinors = {
    0.10034333188799373, 0.1590404182398875,  0.20068666377598746, 0.23299000144533963,
    0.25938375012788123, 0.28169934667141894, 0.3010299956639812,  0.318080836479775,
    0.4336766652213271,  0.4923737515732208,  0.5340199971093208,  0.5663233347786729,
    0.5927170834612145,  0.6150326800047523,  0.6343633289973145,  0.6514141698131083,
    0.7670099985546605,  0.8257070849065542,  0.8673533304426542,  0.8996566681120063,
    0.9260504167945478,  0.9483660133380857,  0.9676966623306479,  0.9847475031464415};

TEST_F(CartesianReadoutTest, LogTicksOverThreeDecadesMatchTheReference) {
  AddXY({1, 1000}, {1, 2}, rep::YAxis(1));
  m_group->SetAxisScale(AXIS_X, AXIS_LOGARTHMIC, true);
  std::vector<double> minors, majors;
  ASSERT_TRUE(m_group->GetTickValues(AXIS_X, *m_context, minors, majors));
  ASSERT_EQ(majors.size(), kLogMajors.size());
  for (std::size_t i = 0; i < majors.size(); ++i) EXPECT_NEAR(majors[i], kLogMajors[i], 1e-12);
  ASSERT_EQ(minors.size(), kLogMinors.size());
  for (std::size_t i = 0; i < minors.size(); ++i) EXPECT_NEAR(minors[i], kLogMinors[i], 1e-12);
}

// A controller that keeps a reference window.
class ReferenceController : public PlotSubViewController {
 public:
  ReferenceController() : PlotSubViewController(kSubView, nullptr, nullptr, nullptr, false) {}
  bool GetReferenceWindow(float& x0, float& x1, float& y0, float& y1, float& z0,
                          float& z1) const override {
    if (!m_bHasReference) return false;
    x0 = m_x0, x1 = m_x1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
    return true;
  }
  // A window the controller itself would widen: x0 = x1.
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override {
    PlotSubViewController::GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
    if (m_bEmptyX) x1 = x0;
  }
  bool m_bHasReference = false;
  bool m_bEmptyX = false;
  float m_x0 = 0, m_x1 = 1;
};

TEST_F(CartesianReadoutTest, LinearMajorsAreThinnedToTwoMoreThanTheReferenceWindowShows) {
  auto& slot = m_subViews.m_controllers[kViewID];
  slot = std::make_unique<ReferenceController>();
  auto& controller = static_cast<ReferenceController&>(*slot);
  AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  std::vector<double> minors, plain, thinned;
  ASSERT_TRUE(m_group->GetTickValues(AXIS_X, *m_context, minors, plain));
  ASSERT_GE(plain.size(), 6u);
  const double step = plain[1] - plain[0];
  // The reference window shows the first two majors only.
  controller.m_bHasReference = true;
  controller.m_x1 = static_cast<float>(plain[1] + step / 2);
  ASSERT_TRUE(m_group->GetTickValues(AXIS_X, *m_context, minors, thinned));
  EXPECT_LE(thinned.size(), 2u + 2u);
  ASSERT_GE(thinned.size(), 2u);
  const double ratio = (thinned[1] - thinned[0]) / step;
  EXPECT_TRUE(ratio == 2 || ratio == 4 || ratio == 8) << ratio;
  // A reference that shows as many majors changes nothing.
  controller.m_x1 = 1;
  ASSERT_TRUE(m_group->GetTickValues(AXIS_X, *m_context, minors, thinned));
  EXPECT_EQ(thinned, plain);
}

// --- Screen transform and camera setting

TEST_F(CartesianReadoutTest, TheScreenTransformMapsTheRectangleAndFailsWithoutAWindow) {
  const IPlotDrawing* grid = AddGridDrawing();
  (void)grid;
  AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  {
    const CartesianScreenDataTransform t(*m_group, &m_context->m_device, *m_context);
    ASSERT_TRUE(t.IsInitialized());
    int err = 0;
    EXPECT_EQ(0.0, t.DeviceToViewNormalized(kSize, true, err, 0));
    EXPECT_EQ(1.0, t.DeviceToViewNormalized(0, true, err, 0));
    // Mode 1 starts at H - B + 1.
    EXPECT_EQ(0.0, t.DeviceToViewNormalized(kSize - kSize + 1, true, err, 1));
    EXPECT_EQ(0, err);
  }
  // A window with x0 = x1: every horizontal conversion fails with error 1 and result 0.
  auto& slot = m_subViews.m_controllers[kViewID];
  slot = std::make_unique<ReferenceController>();
  static_cast<ReferenceController&>(*slot).m_bEmptyX = true;
  const CartesianScreenDataTransform t(*m_group, &m_context->m_device, *m_context);
  int err = 0;
  EXPECT_EQ(0.0, t.ViewNormalizedToNormalized(0.3, false, err));
  EXPECT_EQ(1, err);
  err = 0;
  EXPECT_EQ(0.0, t.NormalizedToViewNormalized(0.3, false, err));
  EXPECT_EQ(1, err);
  EXPECT_TRUE(diag::AssertSink::Has("The view window is empty"));
}

TEST_F(CartesianReadoutTest, AGridWithTwoDrawingsLeavesTheTransformUninitialised) {
  AddGridDrawing(4000);
  AddGridDrawing(4001);
  Resync();
  const CartesianScreenDataTransform t(*m_group, &m_context->m_device, *m_context);
  EXPECT_FALSE(t.IsInitialized());
  int err = 0;
  EXPECT_EQ(0.0, t.ViewNormalizedToDevice(0.5, false, err, 0));
  EXPECT_EQ(1, err);
}

TEST_F(CartesianReadoutTest, ACameraSettingHoldsTheVisibleWindowInDataTerms) {
  AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  Resync();
  m_subViews.m_controllers[kViewID]->SetCurrentCameraSettings(0.25f, 0.75f, 0, 1, 0, 1, false);
  CartesianCamSetting setting;
  setting.Capture(*m_group, *m_context);
  CartesianCamSetting::AxisSetting x;
  ASSERT_TRUE(setting.GetAxisSetting(AXIS_X, x));
  EXPECT_EQ(x.m_visibleMin, 2.5);
  EXPECT_EQ(x.m_visibleMax, 7.5);
  EXPECT_TRUE(setting.IsComplete());
  EXPECT_FALSE(setting.GetAxisSetting(AXIS_Y2, x));
  EXPECT_TRUE(std::isnan(x.m_visibleMin));
  // X details only: incomplete.
  const CartesianAxisDetails xDetails = *m_group->GetAxisDetails(AXIS_X);
  m_group->GetGroupDataForEdit().Clear();
  bool created = false;
  m_group->GetGroupDataForEdit().GetOrCreateAxisDetails(AXIS_X, created) = xDetails;
  setting.Capture(*m_group, *m_context);
  EXPECT_TRUE(setting.GetAxisSetting(AXIS_X, x));
  EXPECT_FALSE(setting.IsComplete());
}

// --- Curve values

// What is built from the curves of an axis (and so the order of their rebuilds, scale marks and
// messages) must be the same on every run, whatever addresses the drawings got.
TEST_F(CartesianReadoutTest, CurvesAreRebuiltInDrawingIdOrderWhateverTheirAddresses) {
  AddGridDrawing();
  // Ids falling as the curves are made, then rising.
  for (long id : {640L, 620L, 600L, 660L, 680L}) AddXY({0, 10}, {0, 10}, rep::YAxis(1), id);
  Resync();
  std::vector<long> built;
  for (auto& curve : m_built) curve->m_buildLog = &built;
  m_group->RebuildAllCurves(0);
  EXPECT_EQ(built, (std::vector<long>{600, 620, 640, 660, 680}));
}

TEST_F(CartesianReadoutTest, TheOriginOfACurveOnASymmetricAxisIsHalfWayUp) {
  BuiltCurve& curve = AddXY({0, 10}, {-1, 1}, rep::YAxis(1));
  Resync();
  ExpectRange(AXIS_Y1, -1, 1);
  double x = -1, y = -1;
  ASSERT_TRUE(m_group->GetNormalizedOrigin(x, y, curve.GetDrawingID()));
  EXPECT_EQ(x, 0.0);
  EXPECT_EQ(y, 0.5);
  EXPECT_FALSE(m_group->GetNormalizedOrigin(x, y, curve.GetDrawingID() + 99));
}

// A sweep index reads its sample, whatever the build kept of the curve for drawing.
TEST_F(CartesianReadoutTest, ValuesAtASweepIndexComeFromTheSamplesNotTheBuiltPoints) {
  BuiltCurve& curve = AddXY({0, 2, 4, 6, 8, 10}, {0, 2, 4, 6, 8, 10}, rep::YAxis(1));
  Resync();
  const long id = curve.GetDrawingID();
  std::vector<Value> values;
  ASSERT_TRUE(m_group->GetCurveValuesAtSweepIndex(values, 2, id));
  EXPECT_EQ(values[0].GetValue(), 4.0);
  EXPECT_EQ(values[1].GetValue(), 4.0);
  // A reduced run keeps sweep indices 0 and 4 only (at other heights): index 1 still reads its
  // sample, not a point between the kept ones.
  curve.ClearRenderData();
  curve.AddReducedSegment(nullptr, {{0, 0}, {1, 4}}, 0, 1, {0.0, 0.8}, {0.0, 0.4});
  ASSERT_TRUE(m_group->GetCurveValuesAtSweepIndex(values, 1, id));
  EXPECT_EQ(values[0].GetValue(), 2.0);
  EXPECT_EQ(values[1].GetValue(), 2.0);
  EXPECT_FALSE(m_group->GetCurveValuesAtSweepIndex(values, 6, id));
  EXPECT_FALSE(m_group->GetCurveValuesAtSweepIndex(values, 1, id + 99));
}

TEST_F(CartesianReadoutTest, TheSweepValueAtAPointInterpolatesAVerticalPieceByY) {
  BuiltCurve& vertical = AddXY({0, 5, 5, 10}, {0, 2, 8, 10}, rep::YAxis(1));
  BuiltCurve& repeated = AddXY({0, 5, 5, 10}, {0, 5, 5, 10}, rep::YAxis(1));
  Resync();
  Value sweep;
  const std::vector<Value> point{Value(5, Units::knone), Value(5, Units::knone)};
  ASSERT_TRUE(m_group->GetSweepValueAtPoint(sweep, vertical.GetDrawingID(), point));
  EXPECT_DOUBLE_EQ(sweep.GetValue(), 115.0);  // half-way between sweeps 1 and 2
  EXPECT_FALSE(m_group->GetSweepValueAtPoint(sweep, repeated.GetDrawingID(), point));
  const std::vector<Value> between{Value(2.5, Units::knone), Value(1, Units::knone)};
  ASSERT_TRUE(m_group->GetSweepValueAtPoint(sweep, vertical.GetDrawingID(), between));
  EXPECT_DOUBLE_EQ(sweep.GetValue(), 105.0);
}

// --- Snapping and probing: X and Y1 run 0..10 over pixels 0..1000.

class CartesianSnapTest : public CartesianReadoutTest {
 protected:
  // Registers the curve's built points (and its line) with the probe at their pixels.
  void Register(const BuiltCurve& curve, bool withLine = true) {
    const CurveSegmentRenderData* seg = nullptr;
    ASSERT_TRUE(curve.GetSegmentRenderData(seg, 0));
    std::vector<double> px, py;
    for (std::size_t i = 0; i < seg->m_xVec.size(); ++i) {
      px.push_back(seg->m_xVec[i] * kSize);
      py.push_back(kSize - seg->m_yVec[i] * kSize);
    }
    m_group->GetCurveProbeForEdit()->AddCurve(curve.GetDrawingID(), 0, nullptr, 0, px, py, 0,
                                              !withLine);
  }
};

TEST_F(CartesianSnapTest, SnappingTakesTheNearestPointAndFallsBackToTheLine) {
  AddGridDrawing();
  BuiltCurve& near = AddXY({0, 5, 10}, {0, 5, 10}, rep::YAxis(1));
  BuiltCurve& far = AddXY({0, 5.05, 10}, {0, 5, 10}, rep::YAxis(1));
  BuiltCurve& wide = AddXY({0, 3.99, 6.01, 10}, {10, 2, 2, 10}, rep::YAxis(1));
  Resync();
  ExpectRange(AXIS_X, 0, 10);
  Register(near);
  Register(far);
  // 3 pixels from the first curve's point at (500, 500), 5 from the second's at (505, 500).
  CPlotSnappedData snapped = m_group->Snap(497, 500, *m_context);
  EXPECT_EQ(snapped.m_kind, CPlotSnappedData::kCurveDataPoint);
  EXPECT_EQ(snapped.m_pCurveDrawing, &near);
  EXPECT_EQ(snapped.m_index1, 1);
  ASSERT_EQ(snapped.m_values.size(), 2u);
  EXPECT_EQ(snapped.m_values[0].GetValue(), 5.0);
  // In x only the vertical distance does not count.
  snapped = m_group->SnapToXInScreenCoords(503, 0, *m_context);
  EXPECT_EQ(snapped.m_pCurveDrawing, &far);

  // Points 101 pixels either side of the pointer on the line y = 2 (pixel 800).
  m_group->GetCurveProbeForEdit()->ClearProbe();
  m_group->GetCurveProbeForEdit()->RemoveProbeDataForPart(near.GetDrawingID());
  m_group->GetCurveProbeForEdit()->RemoveProbeDataForPart(far.GetDrawingID());
  Register(wide);
  snapped = m_group->Snap(500, 800, *m_context);
  EXPECT_EQ(snapped.m_kind, CPlotSnappedData::kCurvePosition);
  EXPECT_EQ(snapped.m_pCurveDrawing, &wide);
  ASSERT_EQ(snapped.m_values.size(), 2u);
  EXPECT_NEAR(snapped.m_values[0].GetValue(), 5.0, 1e-12);
  EXPECT_NEAR(snapped.m_values[1].GetValue(), 2.0, 1e-12);
  EXPECT_EQ(m_group->SnapToXInScreenCoords(500, 800, *m_context).m_kind,
            CPlotSnappedData::kNothing);
}

TEST_F(CartesianSnapTest, AProbeReturnsTheFirstRecordsHitAsAVertexOrALine) {
  const IPlotDrawing* grid = AddGridDrawing();
  BuiltCurve& a = AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  BuiltCurve& b = AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  BuiltCurve& points = AddXY({0, 2, 10}, {10, 8, 0}, rep::YAxis(1));
  Resync();
  Register(a);
  Register(b);
  Register(points, false);  // points alone give vertex hits
  std::unique_ptr<IPlotProbeHit> hit =
      m_group->ProbeForScreen(500, 500, &m_context->m_device, *m_context);
  auto* line = dynamic_cast<ProbeCurveHit*>(hit.get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->GetCurve(), &a);
  hit = m_group->ProbeForScreen(1, 1, &m_context->m_device, *m_context);
  auto* vertex = dynamic_cast<ProbeVertexHit*>(hit.get());
  ASSERT_NE(vertex, nullptr);
  EXPECT_EQ(vertex->GetCurve(), &points);
  EXPECT_EQ(vertex->GetIndexInSegment(), 0);
  // A curve the view does not show is passed over.
  m_context->m_hidden.insert(&a);
  hit = m_group->ProbeForScreen(500, 500, &m_context->m_device, *m_context);
  ASSERT_NE(dynamic_cast<ProbeCurveHit*>(hit.get()), nullptr);
  EXPECT_EQ(static_cast<ProbeCurveHit&>(*hit).GetCurve(), &b);
  // A hidden group answers nothing.
  m_context->m_hidden.insert(grid);
  EXPECT_EQ(nullptr, m_group->ProbeForScreen(500, 500, &m_context->m_device, *m_context));
}

// --- Curve hits

TEST_F(CartesianSnapTest, CurveHitsCloneTheirDataAndAreVisitedAsTheirOwnClass) {
  BuiltCurve& curve = AddXY({0, 10}, {0, 10}, rep::YAxis(1));
  struct Visitor : IgnoringProbeHitVisitor {
    using IgnoringProbeHitVisitor::Visit;
    void Visit(ProbeVertexHit&) override { m_seen += "vertex "; }
    void Visit(ProbeCurveHit&) override { m_seen += "curve "; }
    std::string m_seen;
  } visitor;
  const ProbeVertexHit vertex(&curve, 3, 1, 42);
  std::unique_ptr<IPlotProbeHit> copy = vertex.Clone();
  auto& v = dynamic_cast<ProbeVertexHit&>(*copy);
  EXPECT_EQ(v.GetCurve(), &curve);
  EXPECT_EQ(v.GetIndexInSegment(), 3);
  EXPECT_EQ(v.GetSegmentTag(), 1);
  EXPECT_EQ(v.GetPointIndex(), 42);
  copy->Accept(visitor);
  ProbeCurveHit(&curve).Clone()->Accept(visitor);
  EXPECT_EQ(visitor.m_seen, "vertex curve ");
  std::vector<AString> lines{L"old"};
  EXPECT_FALSE(ProbeCurveHit(nullptr).GetTooltip(lines));
  EXPECT_FALSE(ProbeVertexHit(nullptr, 0, 0, 0).GetTooltip(lines));
  // The tooltip is the curve's tooltip lines that have text.
  std::vector<AString> all;
  curve.GetTooltipText(all);
  ASSERT_FALSE(all.empty());
  std::vector<AString> expected;
  std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
               [](const AString& line) { return !line.IsEmpty(); });
  EXPECT_EQ(ProbeCurveHit(&curve).GetTooltip(lines), !expected.empty());
  EXPECT_EQ(lines, expected);
}

// --- Best vertical fit: two Y1 curves on an axis of 0..1.

class CartesianFitTest : public CartesianReadoutTest {
 protected:
  void SetUp() override {
    CartesianReadoutTest::SetUp();
    m_group->SetAxisRange(AXIS_Y1, 0, 1, false);
    m_small = &AddXY({0, 1, 2}, {0.25, 0.375, 0.25}, rep::YAxis(1));
    m_large = &AddXY({0, 1, 2}, {0.125, 0.875, 0.5}, rep::YAxis(1));
    Resync();
  }
  double Scale(const BuiltCurve& c) {
    return m_group->GetVisualYScalingContext()->GetScale(c.GetDrawingID());
  }
  Cam Camera() {
    Cam cam{};
    float z0 = 0, z1 = 0;
    m_subViews.m_controllers[kViewID]->GetCurrentCameraSettings(cam.x0, cam.x1, cam.y0, cam.y1, z0,
                                                                z1);
    return cam;
  }
  BuiltCurve* m_small = nullptr;
  BuiltCurve* m_large = nullptr;
};

TEST_F(CartesianFitTest, TheFitScalesTheCameraAndGivesEachCurveANiceFactor) {
  ExpectRange(AXIS_Y1, 0, 1);
  m_group->BestVerticalFit(0);
  EXPECT_EQ(Camera().y0, 0.125f);
  EXPECT_EQ(Camera().y1, 0.875f);
  EXPECT_EQ(Scale(*m_small), 2.0);
  EXPECT_EQ(Scale(*m_large), 1.0);
  m_group->Resync(true, 0);
  EXPECT_EQ(Scale(*m_small), 1.0);
  m_group->BestVerticalFit(0);
  EXPECT_EQ(Scale(*m_small), 2.0);
  m_group->ResetVisualScaling();
  EXPECT_EQ(Scale(*m_small), 1.0);
  EXPECT_FALSE(m_group->GetVisualYScalingContext()->HasScaling());
}

TEST_F(CartesianFitTest, WithNoContributingCurveTheCameraStaysAndScaledCurvesAreRebuilt) {
  m_group->BestVerticalFit(0);
  ASSERT_EQ(Scale(*m_small), 2.0);
  // A window between the points: nothing contributes.
  m_subViews.m_controllers[kViewID]->SetCurrentCameraSettings(0.6f, 0.7f, 0.2f, 0.3f, 0, 1, false);
  const int smallBuilds = m_small->m_builds, largeBuilds = m_large->m_builds;
  m_group->BestVerticalFit(0);
  EXPECT_EQ(Camera().y0, 0.2f);
  EXPECT_EQ(Camera().y1, 0.3f);
  EXPECT_EQ(Scale(*m_small), 1.0);
  // The factor is gone, so the points built with it are rebuilt; the unscaled curve is not.
  EXPECT_EQ(m_small->m_builds, smallBuilds + 1);
  EXPECT_EQ(m_large->m_builds, largeBuilds);
}

}  // namespace
