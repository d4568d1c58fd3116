// The rectangular plot's curve mediator in a plot whose kind is the sample kind with that
// mediator: the scroller source and its linking, the X view-window reaction to host commands,
// the two-phase synchronisation with and without views, the scroll target and the mapper; and
// the X view-window policy on its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <limits>
#include <list>
#include <memory>
#include <vector>

#include "CurveBuildTestSource.h"
#include "PlotTestFixture.h"
#include "cartesian/CartesianCamSetting.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianHorizScrollerDataSource.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "cartesian/CartesianViewWindowPolicy.h"
#include "engine/PlotKinds.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "kxcore/message/VelmarMessage.h"
#include "kxcore/records/YAxis.h"
#include "kxcore/units/Units.h"
#include "plot/BasePlotView.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/CartesianHorizScrollerRenderAttribute.h"
#include "plot/CurveCartesianAttribute.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SampleCameraView.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// The kind number the fixture overrides with its own makers; manager, mediator and InitPlot have
// to agree on it.
constexpr int kPlotType = 1;

// The sample kind with the rectangular plot's mediator, noting what it links and unlinks.
class RectManager : public SampleDisplayTypeManager {
 public:
  // The mediator is handed this object while it is still being built, after the base part is
  // complete.
  explicit RectManager(IPlotDoc& doc)
      : SampleDisplayTypeManager(doc, kPlotType),
        m_mediator(
            std::make_unique<CartesianCurveMediator>(this, this, &doc, PlotType(kPlotType))) {}
  // The mediator goes first, while the manager it was given is still whole. Left to the member
  // order, m_linked and m_unlinked would be destroyed before it, and an unlink during its
  // destruction would write into a dead vector. Unlinking the rest here, not in the base
  // destructor, still reaches the override below.
  ~RectManager() override {
    m_mediator.reset();
    UnlinkAllDataSources();
  }
  const ICurveMediator* GetCurveMediator() const override { return m_mediator.get(); }
  ICurveMediator* GetCurveMediatorForEdit() override { return m_mediator.get(); }
  ICurveMediator* GetCurveContainerForEdit() override { return m_mediator.get(); }
  // Notes the id and then links as usual, so the record doesn't change how the plot behaves.
  void LinkDataSource(const IPlotDataSource& source) override {
    m_linked.push_back(source.GetID());
    SampleDisplayTypeManager::LinkDataSource(source);
  }
  void UnlinkDataSource(const IPlotDataSource& source) override {
    m_unlinked.push_back(source.GetID());
    SampleDisplayTypeManager::UnlinkDataSource(source);
  }
  std::unique_ptr<CartesianCurveMediator> m_mediator;
  std::vector<long> m_linked, m_unlinked;

 protected:
  // The sample kind's own sources are created first, then the mediator's, among them the scroller
  // source. The null check covers the time after the destructor has dropped the mediator.
  void DoCreateStockSources() override {
    SampleDisplayTypeManager::DoCreateStockSources();
    if (m_mediator) m_mediator->CreateStockSources();
  }
  // Hands out the mediator's controller in place of the sample kind's, so the tests move the
  // camera that the mediator itself works with.
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override {
    return m_mediator ? m_mediator->CreateSubViewController(subViewID, view) : nullptr;
  }
};

// The plot gets its manager through the interface returned by MakeManager; this pointer gives
// SetUp the concrete type. It owns nothing and is cleared in TearDown, when the plot is gone.
RectManager* s_manager = nullptr;

IDisplayTypeManager* MakeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  s_manager = new RectManager(doc);
  return s_manager;
}

CView* MakeView(IPlotDoc& doc) { return new SampleCameraView(doc); }

// The X and Y part of a camera window, as fractions of the data range.
struct Cam {
  float x0, x1, y0, y1;
};

class CartesianMediatorTest : public PlotModuleTest {
 protected:
  // The override must be in place before the plot is created, or InitPlot would build the usual
  // manager for this type. The plot's own view is then looked up, and the tests rely on there
  // being exactly one.
  void SetUp() override {
    PlotModuleTest::SetUp();
    const PlotKindMakers makers{&MakeManager, &MakeView};
    SetPlotKindOverride(kPlotType, &makers);
    m_plot = CreatePlot(&m_owner);
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kPlotType, "P", nullptr, &size));
    ASSERT_NE(s_manager, nullptr);
    m_manager = s_manager;
    m_manager->CreateStockSources();
    std::list<BasePlotView*> views;
    DocI().GetAllViewsForEdit(views);
    ASSERT_EQ(views.size(), 1u);
    m_view = dynamic_cast<SampleCameraView*>(views.front());
    ASSERT_NE(m_view, nullptr);
  }
  // Extra views go before the plot whose document they refer to. Curves go after it, because the
  // mediator knows them until then, and sources go last, because the curves were made from them.
  void TearDown() override {
    m_views.clear();
    m_plot.reset();
    m_curves.clear();
    m_sources.clear();
    s_manager = nullptr;
    SetPlotKindOverride(kPlotType, nullptr);
    PlotModuleTest::TearDown();
  }
  IPlotDoc& DocI() { return Doc(*m_plot); }
  CartesianCurveMediator& Mediator() { return *m_manager->m_mediator; }
  CartesianCurveGroup& Group() { return *Mediator().GetCurveGroup(); }
  // Adds a further view, owned by the fixture. It reads its view info before joining the document,
  // so the document gets to know a finished view.
  SampleCameraView& AddView() {
    m_views.push_back(std::make_unique<SampleCameraView>(DocI()));
    m_views.back()->ReadViewInfo(nullptr);
    Doc(*m_plot).AddView(m_views.back().get());
    return *m_views.back();
  }
  IPlotSubViewRenderController& Controller(SampleCameraView& view) {
    return *m_manager->GetOrCreateSubViewController(view, Mediator().GetGraphSubViewID());
  }
  // A Y1 curve with x from x0 to x1 (11 points).
  ICurveDrawing& AddCurve(double x0, double x1) {
    // X runs evenly from x0 to x1 and Y repeats 0, 1, 2, so the data range on X is exactly the one
    // asked for.
    std::vector<double> xs, ys;
    for (int i = 0; i <= 10; ++i) xs.push_back(x0 + (x1 - x0) * i / 10), ys.push_back(i % 3);
    // Ids follow from the number of curves so far, 9000, 9001 and so on for sources and 700, 701
    // for drawings, so they don't repeat within a test.
    const long sourceID = 9000 + static_cast<long>(m_sources.size());
    m_sources.push_back(std::make_unique<CurveBuildTestSource>(xs, ys, sourceID));
    bool created = false;
    CurveCartesianAttribute* cca = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &cca, sourceID);
    // The axis is chosen before the mediator is told of the curve, so that it enters the group as
    // a Y1 curve.
    cca->SetYAxis(rep::kY1Axis);
    m_curves.push_back(std::make_unique<SampleCurveDrawing>(
        700 + static_cast<long>(m_curves.size()), *m_sources.back(), &DocI(), &Group()));
    Mediator().UpdateCurveDrawing(*m_curves.back());
    // Stays valid when more curves are added: the vector moves its pointers, not the drawings.
    return *m_curves.back();
  }
  // A host command whose record raises an owner flag or an X axis flag.
  void RunCommand(std::size_t ownerBit, std::size_t xAxisBit) {
    // Each call builds its own command and record, so flags from an earlier call don't linger. A
    // bit of 0 means that no flag is raised; otherwise bit n stands for 1 << n, so 10 is 0x400.
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    if (ownerBit != 0) record->SetOwnerChangeFlag(m_owner.GetID(), ownerBit);
    if (xAxisBit != 0)
      record->RecordEditedAxisWithFlag(Group().GetAxisSource(AXIS_X)->GetID(), m_owner.GetID(),
                                       xAxisBit);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    Mediator().Synchronize(&command);
  }
  // The Z pair has to be fetched along with the others and is dropped.
  static Cam Current(const IPlotSubViewRenderController& c) {
    Cam cam{};
    float z0 = 0, z1 = 0;
    c.GetCurrentCameraSettings(cam.x0, cam.x1, cam.y0, cam.y1, z0, z1);
    return cam;
  }
  // Fetched for editing by the scroller source's id. A change made here has no effect on the links
  // until a command with the right flag comes through RunCommand.
  CartesianHorizScrollerRenderAttribute& ScrollerAttribute() {
    bool created = false;
    CartesianHorizScrollerRenderAttribute* attr = nullptr;
    DocI().GetDocAttribServer().GetAttribForEdit(created, &attr,
                                                 Mediator().GetScrollerSource()->GetID());
    return *attr;
  }
  LineAxisRenderAttribute& XAttribute() { return *Group().GetAxisAttributeForEdit(AXIS_X); }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  RectManager* m_manager = nullptr;
  SampleCameraView* m_view = nullptr;
  std::vector<std::unique_ptr<SampleCameraView>> m_views;
  std::vector<std::unique_ptr<CurveBuildTestSource>> m_sources;
  std::vector<std::unique_ptr<SampleCurveDrawing>> m_curves;
};

bool Contains(const std::vector<long>& ids, long id) {
  for (long i : ids)
    if (i == id) return true;
  return false;
}

// Having a scroller source and showing it are two things: the source exists from the start, but is
// linked to the plot when its visibility is on and a command says that it changed.
TEST_F(CartesianMediatorTest, ANewPlotHasAnUnlinkedScrollerSourceThatVisibilityLinks) {
  const CartesianHorizScrollerDataSource* scroller = Mediator().GetScrollerSource();
  ASSERT_NE(scroller, nullptr);
  EXPECT_EQ(scroller->GetItemName(), AString(L"CartesianHorizScrollerDataSource"));
  EXPECT_EQ(scroller->GetName(), AString(L"Unnamed"));
  EXPECT_EQ(scroller->GetID(), DocI().GetIDForStockSource(L"XYHorizScroller"));
  EXPECT_FALSE(Contains(m_manager->m_linked, scroller->GetID()));
  io::CBlock empty(L"Parent");
  // A separate object, so reading from an empty block cannot disturb the plot's own source.
  CartesianHorizScrollerDataSource reread(1);
  EXPECT_EQ(2, reread.DoDataExchange(empty, true));

  ScrollerAttribute().SetVisibility(true);
  RunCommand(9, 0);  // 0x200
  EXPECT_TRUE(Contains(m_manager->m_linked, scroller->GetID()));
  ScrollerAttribute().SetVisibility(false);
  RunCommand(9, 0);
  EXPECT_TRUE(Contains(m_manager->m_unlinked, scroller->GetID()));
  // Without the flag the attribute is not looked at.
  m_manager->m_linked.clear();
  ScrollerAttribute().SetVisibility(true);
  RunCommand(8, 0);
  EXPECT_FALSE(Contains(m_manager->m_linked, scroller->GetID()));
}

// Drives the camera through host commands alone, with three settings in turn: no window, a window
// of fixed width, and a width that yields no window.
TEST_F(CartesianMediatorTest, XViewWindowFlagsReapplyTheWindowOrFitAllInTheFirstView) {
  AddCurve(0, 25);
  SampleCameraView& view = *m_view;
  IPlotSubViewRenderController& c = Controller(view);
  // The axis needs its data range first, as camera positions are fractions of it.
  Mediator().SynchronizeCurveData(nullptr);
  const CartesianAxisDetails& x = *Group().GetAxisDetails(AXIS_X);
  // Mode 0 fits all: the zoom goes.
  c.SetCurrentCameraSettings(0.2f, 0.4f, 0.1f, 0.3f, 0, 1, false);
  RunCommand(0, 10);  // 0x400
  Cam cam = Current(c);
  EXPECT_EQ(cam.x0, 0.0f);
  EXPECT_EQ(cam.x1, 1.0f);
  // A continuous window of 10 over data 0..25 shows 15..25.
  XAttribute().SetViewWindowMode(EViewWindowMode(1));
  XAttribute().SetViewWindowWidth(10.0);
  RunCommand(0, 11);  // 0x800
  cam = Current(c);
  // Turns SI values into camera fractions. Over a range of exactly 0 .. 25 the window 15 .. 25
  // would be 0.6 .. 1.
  const double span = x.m_dataMaxUN - x.m_dataMinUN;
  EXPECT_EQ(cam.x0, static_cast<float>((15 - x.m_dataMinUN) / span));
  EXPECT_EQ(cam.x1, static_cast<float>((25 - x.m_dataMinUN) / span));
  // A NaN width (a valid setting) computes no window: the camera stays.
  c.SetCurrentCameraSettings(0.2f, 0.4f, 0, 1, 0, 1, false);
  XAttribute().SetViewWindowWidth(std::numeric_limits<double>::quiet_NaN());
  RunCommand(0, 10);
  EXPECT_EQ(Current(c).x0, 0.2f);
  EXPECT_FALSE(std::isnan(Current(c).x1));
}

// Two edges of the same routine: no view at all, which must pass quietly, and two views, which
// raises an assertion but still completes and keeps the first view's camera.
TEST_F(CartesianMediatorTest, SynchronisingRunsWithoutViewsAndUsesOnlyTheFirstOfTwo) {
  // A plot that was never shown has no view: both phases run, no camera is asked for.
  std::unique_ptr<IPlotWrapperV2> hidden = CreatePlot(&m_owner);
  {
    // Built directly, not through MakeManager, so s_manager still points to the fixture's manager.
    // The block ends its life before the plot whose document it uses.
    RectManager manager(Doc(*hidden));
    CartesianCurveMediator& mediator = *manager.m_mediator;
    mediator.CreateStockSources();
    diag::AssertSink::Reset();
    mediator.SynchronizeCurveData(nullptr);
    EXPECT_FALSE(diag::AssertSink::Has("allViews.size() <= 1"));
    EXPECT_TRUE(mediator.GetCurveGroup()->IsValid());
  }
  hidden.reset();
  AddCurve(0, 10);
  IPlotSubViewRenderController& first = Controller(*m_view);
  first.SetCurrentCameraSettings(0.25f, 0.5f, 0, 1, 0, 1, false);
  AddView();
  // Clears what the setup may have reported, so the assertion found below comes from this call.
  diag::AssertSink::Reset();
  Mediator().SynchronizeCurveData(nullptr);
  EXPECT_TRUE(diag::AssertSink::Has("allViews.size() <= 1"));
  EXPECT_TRUE(Group().IsValid());
  EXPECT_EQ(Current(first).x0, 0.25f);
}

// A view showing exactly the policy's window moves along when data arrive; one the user has moved
// elsewhere is left alone.
TEST_F(CartesianMediatorTest, AViewOnThePolicysWindowFollowsNewDataAndAScrolledOneStays) {
  XAttribute().SetViewWindowMode(EViewWindowMode(1));
  XAttribute().SetViewWindowWidth(10.0);
  AddCurve(0, 25);
  SampleCameraView& view = *m_view;
  IPlotSubViewRenderController& c = Controller(view);
  Mediator().SynchronizeCurveData(nullptr);
  RunCommand(0, 10);
  const CartesianAxisDetails* x = Group().GetAxisDetails(AXIS_X);
  // Converts the camera's right edge back to a data value. Cameras hold floats, so the comparisons
  // allow a small tolerance.
  const double before = x->m_dataMinUN + (x->m_dataMaxUN - x->m_dataMinUN) * Current(c).x1;
  ASSERT_NEAR(before, 25, 1e-4);
  // New data up to 45: the window follows to 35..45.
  AddCurve(0, 45);
  Mediator().SynchronizeCurveData(nullptr);
  // Asked for again after the synchronisation, so the range used below is the one with the new
  // data.
  x = Group().GetAxisDetails(AXIS_X);
  const double span = x->m_dataMaxUN - x->m_dataMinUN;
  EXPECT_NEAR(x->m_dataMinUN + span * Current(c).x0, 35, 1e-3);
  EXPECT_NEAR(x->m_dataMinUN + span * Current(c).x1, 45, 1e-3);
  // Scrolled away: new data leave the view where it is.
  c.SetCurrentCameraSettings(0.1f, 0.3f, 0, 1, 0, 1, false);
  AddCurve(0, 65);
  Mediator().SynchronizeCurveData(nullptr);
  x = Group().GetAxisDetails(AXIS_X);
  EXPECT_EQ(Current(c).x0, 0.1f);
}

// A window past an end is shifted, not cut: -0.2 .. 0.3 moves by 0.2 to 0 .. 0.5 and keeps its
// width of 0.5. One wider than the range, -0.5 .. 1.5, becomes the whole range.
TEST_F(CartesianMediatorTest, ClampingKeepsTheScrollWindowInsideTheFitAllRange) {
  SampleCameraView& view = *m_view;
  Controller(view).SetFitAllCameraSettings(0, 1, 0, 1, false);
  struct Case {
    float x0, x1, e0, e1;
  };
  for (const Case& c : {Case{-0.2f, 0.3f, 0.0f, 0.5f}, Case{0.8f, 1.3f, 0.5f, 1.0f},
                        Case{0.2f, 0.4f, 0.2f, 0.4f}, Case{-0.5f, 1.5f, 0.0f, 1.0f}}) {
    float x0 = c.x0, x1 = c.x1;
    Mediator().ClampScrollWindow(x0, x1, view);
    EXPECT_FLOAT_EQ(x0, c.e0) << c.x0;
    EXPECT_FLOAT_EQ(x1, c.e1) << c.x0;
  }
  // Setting a window clamps it the same way: 0.8 .. 1.3 is stored as 0.5 .. 1, and reading it back
  // gives the clamped ends.
  Mediator().SetScrollWindow(view, 0.8f, 1.3f, true);
  EXPECT_FLOAT_EQ(Current(Controller(view)).x0, 0.5f);
  float x0 = 0, x1 = 0;
  ASSERT_TRUE(Mediator().GetScrollWindow(x0, x1, view));
  EXPECT_FLOAT_EQ(x1, 1.0f);
}

// A request for a foreign sub-view gets a null controller and an assertion, and the unsupported
// synchronisation asserts as well. The lookups then show that a curve is known once it has been
// added.
TEST_F(CartesianMediatorTest, RefusedRequestsReportTheirChecksAndMapperAnswersByMembership) {
  SampleCameraView& view = *m_view;
  diag::AssertSink::Reset();
  EXPECT_EQ(nullptr,
            Mediator().CreateSubViewRenderController(Mediator().GetGraphSubViewID() + 1, view));
  EXPECT_TRUE(diag::AssertSink::Has("subViewID == m_graphSubViewID"));
  EXPECT_NE(nullptr,
            Mediator().CreateSubViewRenderController(Mediator().GetGraphSubViewID(), view));
  Mediator().DoSynchronizeCurveData(nullptr);
  EXPECT_TRUE(diag::AssertSink::Has(
      "!\"DoSynchronizeCurveGroupData should not be called for cartesian based display types\""));
  const ICurveDrawing& curve = AddCurve(0, 10);
  EXPECT_EQ(0, Mediator().CheckCurve(curve.GetDrawingID()));
  // Only drawing 700 exists here, so 800 belongs to no curve and gets the code for an unknown one.
  EXPECT_EQ(5, Mediator().CheckCurve(curve.GetDrawingID() + 100));
  std::vector<long> defs;
  EXPECT_EQ(1u, Mediator().GetCurveDefinitions(defs, m_sources.back()->GetID()));
  EXPECT_EQ(curve.GetDrawingID(), Mediator().GetCurveDrawingID(m_sources.back()->GetID(), 3));
}

// --- The view-window policy

// A loaded plot gets the host's axis unit before its traces; a unit the user chose on the axis
// (saved with it) holds over it, and the axis is scaled in that unit without a check firing.
TEST_F(CartesianMediatorTest, AUnitTheUserChoseOnAnAxisHoldsOverTheHostsUnit) {
  AddCurve(0, 10);
  Mediator().SynchronizeCurveData(nullptr);
  // Manual units with the automatic mode off are what a user's own choice looks like in the
  // attribute.
  XAttribute().SetManualUnits(Units::kCelsius);
  XAttribute().SetAutoUnitsMode(false);
  // Emptied here so that the count covers SetAxisUnits alone.
  diag::AssertSink::Reset();
  Group().SetAxisUnits(AXIS_X, Units::knone, false);
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  ASSERT_NE(Group().GetShownAxisDetails(AXIS_X), nullptr);
  EXPECT_EQ(Group().GetShownAxisDetails(AXIS_X)->m_dataFut, Units::kCelsius);
}

// A continuous window ends at the last data value: 25 - 10 gives 15 .. 25. Data of 0 .. 4 show 0
// .. 10 instead of starting below zero, while data reaching down to -3 do show -6 .. 4. A stepped
// window lies on multiples of its width, and a value on a boundary stays in the lower step: 30
// gives 20 .. 30. For 0 it is 0 .. 10.
TEST(CartesianViewWindowPolicyTest, ContinuousAndStepWindows) {
  struct Case {
    int mode;
    double dataMin, dataMax, lo, hi;
  };
  for (const Case& c : {Case{1, 0, 4, 0, 10}, Case{1, 0, 25, 15, 25}, Case{1, -3, 4, -6, 4},
                        Case{2, 0, 25, 20, 30}, Case{2, 0, 30, 20, 30}, Case{2, 0, 0, 0, 10}}) {
    // Starting values that no case expects, so an output left unwritten fails.
    double lo = -1, hi = -1;
    const bool ok =
        c.mode == 1
            ? CartesianViewWindowPolicy::ComputeContinuousWindow(lo, hi, c.dataMin, c.dataMax, 10)
            : CartesianViewWindowPolicy::ComputeStepWindow(lo, hi, c.dataMin, c.dataMax, 10);
    EXPECT_TRUE(ok);
    EXPECT_EQ(lo, c.lo) << c.mode << " " << c.dataMax;
    EXPECT_EQ(hi, c.hi) << c.mode << " " << c.dataMax;
  }
}

// The narrowest and the widest width that the refusal of a continuous or a stepped window names
// are widths the axis takes: each end is rounded inwards, over data ranges whose ends print
// rounded either way.
TEST(CartesianViewWindowPolicyTest, TheRefusalNamesWidthsTheAxisTakes) {
  for (const EViewWindowMode mode : {VWM_CONT_MVNG_WND, VWM_STEP_MVNG_WND}) {
    for (const double dataMax : {49.0, 50.0, 1.3, 7.77, 1000.1, 3e5, 2.5e-3}) {
      // A plain axis from 0 to dataMax, with equal values in SI and in the shown unit, so no
      // conversion blurs the limits.
      CartesianAxisDetails details;
      details.m_dataFut = Units::knone;
      details.m_dataMin = details.m_dataMinUN = 0.0;
      details.m_dataMax = details.m_dataMaxUN = dataMax;
      // Emptied for each case, or a missing message would go unnoticed behind the previous one.
      GetRecordingMessageManager().Clear();
      // A width of a trillionth of the data range is far too narrow in both modes, so the refusal
      // is certain and its message can be examined.
      ASSERT_FALSE(
          CartesianViewWindowPolicy::TakeWindowWidth(mode, dataMax * 1e-12, &details, nullptr));
      const VelmarMessage* message = GetRecordingMessageManager().GetLastMessage();
      ASSERT_NE(message, nullptr);
      ASSERT_EQ(message->GetMessageID(), 45199);
      const std::vector<AString>& args = message->GetArgs();
      ASSERT_EQ(args.size(), 3u);
      // The two limits are the second and third arguments; the first is skipped. They are read
      // back from their text, since a limit rounded outwards when printed would be refused if the
      // user typed it in.
      for (std::size_t end = 1; end < 3; ++end) {
        const double width = std::wcstod(args[end].c_str(), nullptr);
        EXPECT_TRUE(CartesianViewWindowPolicy::CanShowWindow(mode, width, details))
            << mode << " over 0 to " << dataMax << ": " << args[end].ToUtf8();
      }
    }
  }
  // Leaves the shared recorder empty for the tests that follow.
  GetRecordingMessageManager().Clear();
}

TEST_F(CartesianMediatorTest, TheViewWindowAppliesOnlyToALinearXAxisInAPlainUnit) {
  AddCurve(0, 10);
  Mediator().SynchronizeCurveData(nullptr);
  // Refers to the same attribute that is edited below, so the later checks see the changes.
  const LineAxisRenderAttribute& x = XAttribute();
  EXPECT_TRUE(CartesianViewWindowPolicy::IsViewWindowApplicable(x, AXIS_X, Group()));
  EXPECT_FALSE(CartesianViewWindowPolicy::IsViewWindowApplicable(x, AXIS_Y1, Group()));
  // Asks again through the attribute and the source instead of the axis type; both ways must agree
  // that Y1 has no view window.
  EXPECT_FALSE(CartesianViewWindowPolicy::IsViewWindowApplicable(
      *Group().GetAxisAttribute(AXIS_Y1), *Group().GetAxisSource(AXIS_Y1), Group()));
  XAttribute().SetManualUnits(Units::kCelsius);
  XAttribute().SetAutoUnitsMode(false);
  EXPECT_FALSE(CartesianViewWindowPolicy::IsViewWindowApplicable(x, AXIS_X, Group()));
  // Returns to automatic units first, so that the refusal below is due to the logarithmic scale
  // and not to the unit.
  XAttribute().SetAutoUnitsMode(true);
  XAttribute().SetAxisScale(AXIS_LOGARTHMIC);
  EXPECT_FALSE(CartesianViewWindowPolicy::IsViewWindowApplicable(x, AXIS_X, Group()));
}

}  // namespace
