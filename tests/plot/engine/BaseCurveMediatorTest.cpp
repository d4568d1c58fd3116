// The curve mediator's base: the stock legend source, cameras saved per view and restored once,
// interactive drags over linked sub-views, camera requests and the legend refresh after host
// commands.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "datamodel/LegendDataSource.h"
#include "kxcore/command/VelmarCommand.h"
#include "kxcore/command/VelmarCommandContext.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/io/CBlock.h"
#include "kxcore/io/CBlockText.h"
#include "kxcore/io/CBlock_func.h"
#include "kxcore/io/DataExchange.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/message/MessageManager.h"
#include "plot/BaseCurveMediator.h"
#include "plot/CPlotSnappedData.h"
#include "plot/CPlotVelmarCommandInfo.h"
#include "plot/PlotDoc.h"
#include "plot/PlotSubViewController.h"
#include "probes/ProbeHeaderHit.h"
#include "support/SavedKeys.h"
#include "support/samplekind/SampleCurveGroup.h"
#include "support/samplekind/SampleDisplayTypeManager.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// The values recur as literals further down: the one-sub-view test expects "7" as the last message
// argument, and the several-sub-views test writes "i64 8" for a group that exists. Change them
// together, and keep 99 free, since it stands for an id no group has.
constexpr long kMain = 7;
constexpr long kOther = 8;

// Two sub-views; the other one follows the main one in x, and in y when asked.
class TestMediator : public BaseCurveMediator {
 public:
  TestMediator(IDisplayTypeManager* manager, IPlotDoc* doc, IViewSubViewProvider* provider)
      : BaseCurveMediator(manager, doc), m_main(kMain, provider), m_other(kOther, provider) {}

  // The method is const but hands out mutable groups, hence the casts. The order matters: the
  // camera block is written in it, so its first "svrc" entry is expected to be kMain's. With
  // m_oneSubView set, m_other still exists as a member but is no longer listed.
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override {
    out = {const_cast<SampleCurveGroup*>(&m_main)};
    if (!m_oneSubView) out.push_back(const_cast<SampleCurveGroup*>(&m_other));
  }
  void DoSynchronizeCurveData(IProgressMonitor*) override { ++m_curveDataCalls; }
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext&) override {
    GetOtherCurveGroups(out, linkX, linkY, group);
    // GetOtherCurveGroups sets both flags, so this has to come after it or m_linkY would be
    // overwritten. With the default false, a camera request that moves x on the linked group
    // leaves its y range alone.
    linkY = m_linkY;
  }
  bool SynchronizeForCommand(IVelmarCommand*) override { return true; }
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsItemValid(const IPlotDataSource&) const override { return true; }
  Units::FullUnitType GetCurveUnits(const ICurveDrawing*) const override { return Units::knone; }
  void AddCurveDrawing(ICurveDrawing&) override {}
  void RemoveCurveDrawing(ICurveDrawing&) override {}
  void UpdateCurveDrawing(ICurveDrawing&) override {}

  SampleCurveGroup m_main;
  SampleCurveGroup m_other;
  bool m_linkY = false;
  bool m_oneSubView = false;  // only the main group
  int m_curveDataCalls = 0;
};

// The sample manager with the test mediator and real sub-view controllers, which take a saved
// camera when there is one and are set up by their group otherwise.
class CameraManager : public SampleDisplayTypeManager {
 public:
  // The manager passes itself to its own mediator twice, as display-type manager and as sub-view
  // provider, so the groups look up the controllers this object creates.
  explicit CameraManager(IPlotDoc& doc)
      : SampleDisplayTypeManager(doc, 1), m_mediator(this, &doc, this) {}
  // Unlinking happens in this destructor because OnUnlinkDataSource and m_unlinked still exist
  // here. Once the base destructor runs, a virtual call no longer reaches the override, and the
  // ids would go unrecorded.
  ~CameraManager() override { UnlinkAllDataSources(); }
  const ICurveMediator* GetCurveMediator() const override { return &m_mediator; }
  ICurveMediator* GetCurveMediatorForEdit() override { return &m_mediator; }

  void LinkDataSource(const IPlotDataSource& source) override {
    // The id is noted before the base class acts, so the legend test can compare the links made
    // with the unlinks that follow.
    m_linked.push_back(source.GetID());
    SampleDisplayTypeManager::LinkDataSource(source);
  }

  TestMediator m_mediator;
  std::vector<long> m_linked;
  std::vector<long> m_unlinked;

 protected:
  // Reads the source: under the sanitizer a source deleted before its unlink fails here.
  void OnUnlinkDataSource(const IPlotDataSource& source) override {
    m_unlinked.push_back(source.GetID());
  }
  std::unique_ptr<IPlotSubViewRenderController> CreateSubViewController(long subViewID,
                                                                        IPlotView& view) override {
    // The lookup may yield null for an id without a group, which is why the set-up below checks
    // for it.
    ICurveGroup* group = m_mediator.FindCurveGroupBySubViewID(subViewID);
    auto controller =
        std::make_unique<PlotSubViewController>(subViewID, nullptr, group, &view, false);
    // A saved camera comes first and the group's set-up is the fallback, so m_initialized counts
    // just the controllers that found no saved camera. The tests rely on this: 0 for a group whose
    // controllers were all restored, 1 when a single one was not.
    if (!m_mediator.ApplySavedCamera(*controller, view, subViewID) && group != nullptr) {
      group->InitializeSubViewController(*controller);
    }
    return controller;
  }
};

struct Cam {
  float x0, x1, y0, y1;
};

Cam Current(const IPlotSubViewRenderController& c) {
  Cam cam{};
  // The call fills six values, but the z pair is dropped here. ExpectCam therefore says nothing
  // about z; the drag test reads the z values itself.
  float z0 = 0, z1 = 0;
  c.GetCurrentCameraSettings(cam.x0, cam.x1, cam.y0, cam.y1, z0, z1);
  return cam;
}

void ExpectCam(const Cam& expected, const IPlotSubViewRenderController& c, const char* what) {
  const Cam got = Current(c);
  // The comparison is exact, without a tolerance, so a float such as 0.1f has to come back from
  // the text format as the very same value.
  EXPECT_EQ(expected.x0, got.x0) << what;
  EXPECT_EQ(expected.x1, got.x1) << what;
  EXPECT_EQ(expected.y0, got.y0) << what;
  EXPECT_EQ(expected.y1, got.y1) << what;
}

class BaseCurveMediatorTest : public PlotModuleTest {
 protected:
  // The plot comes first because the manager and both views are built on its document. There are
  // two views of one document so that a test can tell a camera stored per view from one stored per
  // sub-view.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    m_manager = std::make_unique<CameraManager>(Doc(*m_plot));
    m_view1 = std::make_unique<SamplePlotView>(Doc(*m_plot));
    m_view2 = std::make_unique<SamplePlotView>(Doc(*m_plot));
    m_view1->ReadViewInfo(nullptr);
    m_view2->ReadViewInfo(nullptr);
  }
  // The controllers in the manager were made with a pointer to a view, so the manager goes before
  // the views, and the plot whose document they all refer to goes after them. Without the explicit
  // resets the members would outlive PlotModuleTest::TearDown, as a fixture's members are
  // destroyed after it.
  void TearDown() override {
    m_manager.reset();
    m_view1.reset();
    m_view2.reset();
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  TestMediator& Mediator() { return m_manager->m_mediator; }
  // The first call for a view and sub-view creates the controller, and that is the moment a saved
  // camera is taken. A test that restores cameras must therefore call ReadCameraBlock before its
  // first call for that pair.
  IPlotSubViewRenderController& Controller(SamplePlotView& view, long subView) {
    return *m_manager->GetOrCreateSubViewController(view, subView);
  }
  static io::CBlock ThroughText(const io::CBlock& block) {
    io::CBlock back;
    // Read returns 0 on success. Going through text makes a test cover the written form of the
    // block as well as the one in memory.
    EXPECT_EQ(0, io::CBlockText::Read(io::CBlockText::Write(block), back));
    return back;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<CameraManager> m_manager;
  std::unique_ptr<SamplePlotView> m_view1;
  std::unique_ptr<SamplePlotView> m_view2;
};

TEST_F(BaseCurveMediatorTest, EachViewGetsItsOwnCamerasBackOnce) {
  // The ranges differ between the three controllers, so a camera given to the wrong view or
  // sub-view shows up. View 1 gets no kOther controller on purpose; the last part of the test
  // needs that gap.
  Controller(*m_view1, kMain).SetCurrentCameraSettings(0.1f, 0.2f, 0.3f, 0.4f, 0, 1, false);
  Controller(*m_view2, kMain).SetCurrentCameraSettings(0.5f, 0.6f, 0.7f, 0.8f, 0, 1, false);
  Controller(*m_view2, kOther).SetCurrentCameraSettings(0.0f, 0.5f, 0.25f, 0.75f, 0, 1, false);
  io::CBlock saved(L"DispType");
  ASSERT_TRUE(Mediator().WriteCameraBlock(saved));
  saved = ThroughText(saved);

  // A new plot's manager reads them; each controller made afterwards takes its own.
  CameraManager restored(Doc(*m_plot));
  ASSERT_TRUE(restored.m_mediator.ReadCameraBlock(saved));
  ExpectCam({0.1f, 0.2f, 0.3f, 0.4f}, *restored.GetOrCreateSubViewController(*m_view1, kMain),
            "view 1");
  ExpectCam({0.5f, 0.6f, 0.7f, 0.8f}, *restored.GetOrCreateSubViewController(*m_view2, kMain),
            "view 2");
  ExpectCam({0.0f, 0.5f, 0.25f, 0.75f}, *restored.GetOrCreateSubViewController(*m_view2, kOther),
            "view 2, other");
  // Both kMain controllers found a saved camera, so CreateSubViewController never fell back to the
  // group's set-up.
  EXPECT_EQ(0, restored.m_mediator.m_main.m_initialized);

  // View 1 saved no camera for the other sub-view: its controller keeps its own set-up.
  ExpectCam({0, 1, 0, 1}, *restored.GetOrCreateSubViewController(*m_view1, kOther), "none");
  // The count is 1, not 2: view 2's controller for this group took its saved camera, and just view
  // 1's was set up by the group.
  EXPECT_EQ(1, restored.m_mediator.m_other.m_initialized);

  // Applied once: a second apply for the same pair finds nothing.
  PlotSubViewController later(kMain, nullptr, nullptr, m_view1.get(), false);
  EXPECT_FALSE(restored.m_mediator.ApplySavedCamera(later, *m_view1, kMain));
  ExpectCam({0, 1, 0, 1}, later, "later");
}

TEST_F(BaseCurveMediatorTest, ThePlotBlockCarriesSubViewsViewsAndCameras) {
  // One controller is created and its camera left at the default, which is enough for an entry to
  // be written.
  Controller(*m_view1, kMain);
  io::CBlock saved(L"DispType");
  ASSERT_TRUE(Mediator().WriteCameraBlock(saved));
  const io::CBlock curveMed = SubBlock(saved, L"CurveMed");
  const io::CBlock medCamera = SubBlock(curveMed, L"MedCamera");
  // Both groups get an entry, although just the main one has a controller and hence a camera.
  ASSERT_EQ(2u, medCamera.Size());  // one "svrc" per group, in the kind's order
  // A copy is taken because the exchange below works on a block that may be changed, while the
  // item belongs to medCamera. The flag true makes DoDataExchange read; SavedCameras passes false
  // to write the same key.
  io::CBlock svrc = *medCamera.Item(0)->AsBlock();
  long svid = 0;
  EXPECT_EQ(0, io::DoDataExchange(svrc, true, L"svid", svid));
  EXPECT_EQ(kMain, svid);
  // Item 0 is the sub-view id and item 1 the single "view" entry, as one view alone has a
  // controller for this group.
  ASSERT_EQ(2u, svrc.Size());
  const io::CBlock_func* view = svrc.Item(1)->AsFunction();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(AString(L"view"), view->GetName());
  // The stored function is const and extracting with >> needs a mutable one, so the values are
  // pulled from a copy. They come out in the order they were put in: the view id, then the camera.
  io::CBlock_func copy(*view);
  long viewID = 0;
  copy >> viewID;
  EXPECT_EQ(m_view1->GetViewID(), viewID);
  io::CBlock_func cam(L"cam");
  copy >> cam;
  ASSERT_TRUE(copy.Found());
  EXPECT_EQ(AString(L"XYCam"), cam.Item(0)->GetName());
}

// A saved camera block of sub-view kMain with one camera of the view per X range (x0 to x1; Y
// 0 to 1), in that order.
io::CBlock SavedCameras(long viewID, const std::vector<std::pair<float, float>>& xRanges) {
  // The nesting is DispType, CurveMed, MedCamera, svrc, and in that the id followed by one "view"
  // per range. It is built from the inside out, each block complete before it goes into its
  // parent.
  io::CBlock svrc(L"svrc");
  long svid = kMain;
  io::DoDataExchange(svrc, false, L"svid", svid);
  for (const auto& [x0, x1] : xRanges) {
    // A real controller writes the camera, so the block follows WriteCamera's format and need not
    // be adapted by hand when that changes. It needs neither a group nor a view for this.
    PlotSubViewController c(kMain, nullptr, nullptr, nullptr, false);
    c.SetCurrentCameraSettings(x0, x1, 0, 1, 0, 1, false);
    io::CBlock_func cam(L"cam");
    c.WriteCamera(cam);
    io::CBlock_func view(L"view");
    view << viewID << cam;
    svrc << view;
  }
  io::CBlock medCamera(L"MedCamera");
  medCamera << svrc;
  io::CBlock curveMed(L"CurveMed");
  curveMed << medCamera;
  io::CBlock saved(L"DispType");
  saved << curveMed;
  return saved;
}

TEST_F(BaseCurveMediatorTest, OfTwoCamerasForOneViewTheFirstIsApplied) {
  // Both cameras end at 0.9 and differ in where they start, so x0 tells which one was applied:
  // 0.25 for the first, 0.5 for the second.
  io::CBlock saved = SavedCameras(m_view1->GetViewID(), {{0.25f, 0.9f}, {0.5f, 0.9f}});

  // The second camera is left out with the repair message, not a check (the sanitizer build
  // sees no leak).
  GetRecordingMessageManager().Clear();
  // Reading still reports success when a camera had to be left out; the one recorded message is
  // the sign of the repair.
  EXPECT_TRUE(Mediator().ReadCameraBlock(saved));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
  EXPECT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181});
  ExpectCam({0.25f, 0.9f, 0, 1}, Controller(*m_view1, kMain), "first");
}

// A saved camera of view 1 whose sub-view id is `item` as the text format writes it ("f64 nan").
io::CBlock CameraUnderSubViewID(const std::string& item, long viewID) {
  std::string text = io::CBlockText::Write(SavedCameras(viewID, {{0.25f, 0.75f}}));
  const std::string line = "\"svid\" i64 " + std::to_string(kMain) + "\n";
  // The search text must match the writer's output exactly. If the format changes, find returns
  // npos and replace throws std::out_of_range, so the test fails here and does not go on with an
  // unaltered id.
  text.replace(text.find(line), line.size(), "\"svid\" " + item + "\n");
  io::CBlock back;
  // The text reader has to accept each odd id, NaN included, so that it is ReadCameraBlock that
  // deals with it.
  EXPECT_EQ(0, io::CBlockText::Read(text, back)) << item;
  return back;
}

// A sub-view id that names no sub-view: no id, zero, beyond an int, no integer, or an id no
// group has.
const char* const kStraySubViewIDs[] = {"i64 -1",  "i64 0",      "i64 2147483647", "i64 2147483648",
                                        "f64 nan", "f64 1e+308", "i64 99"};

TEST_F(BaseCurveMediatorTest, ACameraOfASubViewIdThatNamesNoneGoesToThePlotsOneSubView) {
  for (const char* item : kStraySubViewIDs) {
    // Each id gets its own view and manager, so neither a controller nor a waiting camera from the
    // previous round can affect the result.
    SamplePlotView view(Doc(*m_plot));
    view.ReadViewInfo(nullptr);
    CameraManager restored(Doc(*m_plot));
    // The mediator now lists the main group alone, which leaves a single possible owner for a
    // camera whose id names no sub-view.
    restored.m_mediator.m_oneSubView = true;
    GetRecordingMessageManager().Clear();
    io::CBlock saved = CameraUnderSubViewID(item, view.GetViewID());
    restored.m_mediator.ReadCameraBlock(saved);
    ExpectCam({0.25f, 0.75f, 0, 1}, *restored.GetOrCreateSubViewController(view, kMain), item);
    // This is an ASSERT because the next line dereferences the last message, which might not exist
    // if none was recorded. The message id is the same whether the camera is moved or dropped.
    ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181}) << item;
    const std::vector<AString> args = GetRecordingMessageManager().GetLastMessage()->GetArgs();
    EXPECT_EQ(AString(L"svid"), args.front()) << item;
    // The last argument tells what became of the id: "7" means the camera went to kMain, while the
    // test with two sub-views expects "-" for one that was dropped.
    EXPECT_EQ(AString(L"7"), args.back()) << item;
  }
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(BaseCurveMediatorTest, ACameraOfASubViewIdThatNamesNoneIsDroppedWhenThePlotHasSeveral) {
  for (const char* item : kStraySubViewIDs) {
    GetRecordingMessageManager().Clear();
    CameraManager restored(Doc(*m_plot));
    io::CBlock saved = CameraUnderSubViewID(item, m_view1->GetViewID());
    restored.m_mediator.ReadCameraBlock(saved);
    // With two groups listed there is no single candidate, so the main controller stays at 0 to 1
    // and does not take the saved 0.25 to 0.75.
    ExpectCam({0, 1, 0, 1}, *restored.GetOrCreateSubViewController(*m_view1, kMain), item);
    ASSERT_EQ(GetRecordingMessageManager().GetMessageIDs(), std::vector<int>{45181}) << item;
    const std::vector<AString> args = GetRecordingMessageManager().GetLastMessage()->GetArgs();
    EXPECT_EQ(AString(L"svid"), args.front()) << item;
    EXPECT_EQ(AString(L"-"), args.back()) << item;
  }
  // The other group's id is a sub-view's: its camera waits for it.
  GetRecordingMessageManager().Clear();
  CameraManager restored(Doc(*m_plot));
  // The id 8 is kOther's, so nothing needs repair. The main controller is created first and must
  // leave the camera in place, and no message may be recorded.
  io::CBlock saved = CameraUnderSubViewID("i64 8", m_view1->GetViewID());
  restored.m_mediator.ReadCameraBlock(saved);
  ExpectCam({0, 1, 0, 1}, *restored.GetOrCreateSubViewController(*m_view1, kMain), "main");
  ExpectCam({0.25f, 0.75f, 0, 1}, *restored.GetOrCreateSubViewController(*m_view1, kOther),
            "other");
  EXPECT_TRUE(GetRecordingMessageManager().GetMessageIDs().empty());
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

TEST_F(BaseCurveMediatorTest, WithoutSavedCamerasControllersKeepTheirDefaults) {
  // Two ways of having no cameras are tried: a block without "CurveMed", then one whose "CurveMed"
  // is empty. Neither counts as a failure, and neither may trigger a check.
  io::CBlock none(L"DispType");
  EXPECT_TRUE(Mediator().ReadCameraBlock(none));
  none << io::CBlock(L"CurveMed");
  EXPECT_TRUE(Mediator().ReadCameraBlock(none));
  PlotSubViewController c(kMain, nullptr, nullptr, m_view1.get(), false);
  EXPECT_FALSE(Mediator().ApplySavedCamera(c, *m_view1, kMain));
  EXPECT_EQ(0u, diag::AssertSink::Count());
}

class MediatorDragTest : public BaseCurveMediatorTest {
 protected:
  // The context carries the view's id, by which the mediator tells whether a drag belongs to the
  // view asking.
  SampleViewContext Ctx(const SamplePlotView& view) { return SampleViewContext(view.GetViewID()); }
};

TEST_F(MediatorDragTest, ADragCarriesTheStartCameraForItsViewOnly) {
  IPlotSubViewRenderController& main1 = Controller(*m_view1, kMain);
  IPlotSubViewRenderController& other1 = Controller(*m_view1, kOther);
  main1.SetCurrentCameraSettings(0.2f, 0.4f, 0.1f, 0.3f, 0, 1, false);
  const SampleViewContext ctx1 = Ctx(*m_view1), ctx2 = Ctx(*m_view2);

  const BaseCurveMediator::SvrcDragState& idle = Mediator().GetDragState();
  EXPECT_FALSE(idle.m_bInDrag);
  EXPECT_EQ(id::invalidID, idle.m_viewID);
  // The order is x0, x1, y0, y1, z0, z1, the same as in GetInteractiveDragCamera. The idle z range
  // of 1 to 10 differs from the 0 to 1 the tests set, so a stored drag camera can be told from the
  // idle one.
  const float idleCam[] = {0, 1, 0, 1, 1, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(idleCam[i], idle.m_camera[i]) << i;

  Mediator().BeginInteractiveDrag(main1, ctx1);
  EXPECT_TRUE(Mediator().IsInInteractiveDrag(main1, ctx1));
  EXPECT_TRUE(Mediator().IsInInteractiveDrag(other1, ctx1));  // linked
  EXPECT_FALSE(Mediator().IsInInteractiveDrag(main1, ctx2));
  // The drag was begun on the main controller alone, yet both groups were told of it, once each
  // and with the view's id.
  EXPECT_EQ(std::vector<long>{m_view1->GetViewID()}, Mediator().m_main.m_dragsBegun);
  EXPECT_EQ(std::vector<long>{m_view1->GetViewID()}, Mediator().m_other.m_dragsBegun);

  // The value 9 occurs in no camera here, so finding it unchanged proves that a refused call
  // leaves its output arguments alone.
  float c[6] = {9, 9, 9, 9, 9, 9};
  EXPECT_FALSE(
      Mediator().GetInteractiveDragCamera(c[0], c[1], c[2], c[3], c[4], c[5], main1, ctx2));
  for (float v : c) EXPECT_EQ(9.0f, v);
  ASSERT_TRUE(Mediator().GetInteractiveDragCamera(c[0], c[1], c[2], c[3], c[4], c[5], main1, ctx1));
  EXPECT_EQ(0.2f, c[0]);
  EXPECT_EQ(0.3f, c[3]);

  // A second begin is refused and changes nothing.
  main1.SetCurrentCameraSettings(0.6f, 0.8f, 0.1f, 0.3f, 0, 1, false);
  Mediator().BeginInteractiveDrag(other1, ctx1);
  EXPECT_TRUE(
      diag::AssertSink::Has("!m_svrcDragState.m_bInDrag && \"one interactive drag at a time\""));
  EXPECT_EQ(1u, Mediator().m_main.m_dragsBegun.size());
  ASSERT_TRUE(Mediator().GetInteractiveDragCamera(c[0], c[1], c[2], c[3], c[4], c[5], main1, ctx1));
  EXPECT_EQ(0.2f, c[0]);

  Mediator().EndInteractiveDrag(main1, ctx1);
  // The end, too, reaches the linked group, and the drag state returns to its idle values, with 10
  // as the last camera entry.
  EXPECT_EQ(std::vector<long>{m_view1->GetViewID()}, Mediator().m_other.m_dragsEnded);
  EXPECT_FALSE(Mediator().GetDragState().m_bInDrag);
  EXPECT_EQ(10.0f, Mediator().GetDragState().m_camera[5]);
  EXPECT_FALSE(Mediator().IsInInteractiveDrag(main1, ctx1));
}

TEST_F(MediatorDragTest, CameraRequestsMoveLinkedGroupsOnTheirLinkedAxes) {
  IPlotSubViewRenderController& main1 = Controller(*m_view1, kMain);
  IPlotSubViewRenderController& other1 = Controller(*m_view1, kOther);
  IPlotSubViewRenderController& main2 = Controller(*m_view2, kMain);
  const SampleViewContext ctx1 = Ctx(*m_view1);
  CameraSettingsRequest request;
  request.x0 = 0.2f;
  request.x1 = 0.4f;
  request.y0 = 0.3f;
  request.y1 = 0.6f;
  request.controllers = {&main1};
  request.viewContext = &ctx1;
  request.applyX = true;
  // Just x is selected and the other axes are to be kept, so the request's 0.3 to 0.6 for y must
  // not appear anywhere. A y range other than 0 to 1 would show that it had leaked.
  request.keepUnselectedAxes = true;
  request.noticeArgument = 5;
  Mediator().SetCameraSettings(request);
  ExpectCam({0.2f, 0.4f, 0, 1}, main1, "main keeps y");
  ExpectCam({0.2f, 0.4f, 0, 1}, other1, "linked x follows, y stays");
  ExpectCam({0, 1, 0, 1}, main2, "another view");
  // The linked group gets one notice for one request, pairing the view's id with noticeArgument.
  EXPECT_EQ((std::vector<std::pair<long, long>>{{m_view1->GetViewID(), 5}}),
            Mediator().m_other.m_cameraNotices);

  // Without keep-unselected-axes every entry with an applied axis takes all six values.
  request.keepUnselectedAxes = false;
  request.noNotice = true;
  Mediator().SetCameraSettings(request);
  ExpectCam({0.2f, 0.4f, 0.3f, 0.6f}, other1, "all values");
  EXPECT_EQ(1u, Mediator().m_other.m_cameraNotices.size());

  // Nothing applied: nothing moves.
  request.applyX = false;
  // The new x0 is there to be ignored: if the request still had an effect, main1 would start at
  // 0.0 and not at 0.2.
  request.x0 = 0.0f;
  Mediator().SetCameraSettings(request);
  ExpectCam({0.2f, 0.4f, 0.3f, 0.6f}, main1, "no axis applied");

  // Fit-all puts every group's current camera back to its fit-all one.
  Mediator().FitAllSubViews(ctx1);
  ExpectCam({0, 1, 0, 1}, main1, "fit all");
  ExpectCam({0, 1, 0, 1}, other1, "fit all, other");
}

class MediatorLegendTest : public BaseCurveMediatorTest {};

TEST_F(MediatorLegendTest, TheLegendHasTheStockIdAndIsUnlinkedBeforeItGoes) {
  // A mediator separate from the fixture's is used so that it can be destroyed while the manager,
  // which records the links and unlinks, lives on.
  auto mediator = std::make_unique<TestMediator>(m_manager.get(), &Doc(*m_plot), m_manager.get());
  // Asking for the legend before it was created trips a check, so CreateLegendDataSource has to
  // come first.
  mediator->GetLegendDataSource();
  EXPECT_TRUE(diag::AssertSink::Has("m_pLegendDs && \"the stock legend source exists\""));
  mediator->CreateLegendDataSource();
  const LegendDataSource* legend = mediator->GetLegendDataSource();
  ASSERT_NE(nullptr, legend);
  // The id is copied because the legend goes with its mediator, and the pointer must not be used
  // after the reset. The manager's unlink hook reads the source's id, so the unlink has to happen
  // while the legend still exists.
  const long id = legend->GetID();
  EXPECT_EQ(Doc(*m_plot).GetIDForStockSource(L"Legend"), id);
  EXPECT_EQ(std::vector<long>{id}, m_manager->m_linked);
  EXPECT_TRUE(m_manager->m_unlinked.empty());
  mediator.reset();
  EXPECT_EQ(std::vector<long>{id}, m_manager->m_unlinked);
}

TEST_F(MediatorLegendTest, CurveDataSynchronisationRunsTheKindFirst) {
  Mediator().SynchronizeCurveData(nullptr);
  EXPECT_EQ(1, Mediator().m_curveDataCalls);
  Mediator().m_main.m_numCurves = 2;
  Mediator().m_other.m_numCurves = 3;
  // The total is summed over the groups: 2 + 3 = 5.
  EXPECT_EQ(5, Mediator().GetNumManagedCurves());
}

// The legend refresh after host commands, seen on the document's display-type manager.
class MediatorSyncTest : public PlotModuleTest {
 protected:
  static constexpr int kFakeType = 6;
  // The fake kind is registered before InitPlot, which is called with the same type number, and
  // the manager is fetched from the kind afterwards. That pointer is not owned here. The legend
  // comes last because it is created through that manager.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedFakePlotKind>(kFakeType);
    m_plot = CreatePlot(&m_owner);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kFakeType, "Plot", nullptr, nullptr));
    m_manager = ScopedFakePlotKind::s_lastManager;
    m_mediator = std::make_unique<TestMediator>(m_manager, &Doc(*m_plot), nullptr);
    m_mediator->CreateLegendDataSource();
    m_legendID = m_mediator->GetLegendDataSource()->GetID();
  }
  // The mediator goes first, since its legend is unlinked through the manager, which must still be
  // there. The plot follows, then the kind it was initialised with.
  void TearDown() override {
    m_mediator.reset();
    m_plot.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // Whether the legend was refreshed by a Synchronize with this command.
  bool Refreshes(IVelmarCommand* command) {
    // Clearing first limits the answer to this one call. The comparison wants exactly one entry,
    // so refreshing the legend twice, or another source along with it, counts as false.
    m_manager->m_refreshed.clear();
    EXPECT_TRUE(m_mediator->Synchronize(command));
    return m_manager->m_refreshed == std::vector<long>{m_legendID};
  }

  std::unique_ptr<ScopedFakePlotKind> m_kind;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  FakeDisplayTypeManager* m_manager = nullptr;
  std::unique_ptr<TestMediator> m_mediator;
  long m_legendID = id::invalidID;
};

TEST_F(MediatorSyncTest, TheLegendIsRefreshedOnlyWhenSomethingOfTheOwnerChanged) {
  EXPECT_TRUE(Refreshes(nullptr));
  const long owner = m_owner.GetID();

  VelmarCommand quiet{VelmarCommandContext()};
  auto* nothing = new CPlotVelmarCommandInfo;
  // The record has the same form as the "another source edited" case below and differs in the
  // owner, so it is the owner id that decides. Synchronizing again with the same command must stay
  // quiet too.
  nothing->RecordEditedSource(99, owner + 1);  // another owner's change
  quiet.AddInfo(kPlotVelmarCommandInfoKey, nothing);
  EXPECT_FALSE(Refreshes(&quiet));
  EXPECT_FALSE(Refreshes(&quiet));

  // A change reported by a group is enough, even with a command that holds nothing for this owner.
  // The second group reports it, so a mediator that asked just the first would fail here.
  m_mediator->m_other.m_reportsChange = true;
  EXPECT_TRUE(Refreshes(&quiet));
  m_mediator->m_other.m_reportsChange = false;

  struct Case {
    // The cases are plain function pointers, which lambdas convert to only without captures; that
    // is why the owner and legend ids are passed as arguments.
    const char* what;
    void (*record)(CPlotVelmarCommandInfo&, long owner, long legend);
  };
  const Case cases[] = {
      {"the legend edited",
       [](CPlotVelmarCommandInfo& r, long o, long legend) { r.RecordEditedSource(legend, o); }},
      {"another source edited",
       [](CPlotVelmarCommandInfo& r, long o, long) { r.RecordEditedSource(12, o); }},
      {"a marker deleted",
       [](CPlotVelmarCommandInfo& r, long o, long) { r.RecordDeletedMarker(12, o); }},
      {"trace characteristics added",
       [](CPlotVelmarCommandInfo& r, long o, long) { r.RecordAddedTraceCharacteristics(3, o); }},
  };
  for (const Case& c : cases) {
    // Each case has a command of its own, so a refresh can be put down to the one change recorded
    // in it.
    VelmarCommand command{VelmarCommandContext()};
    auto* record = new CPlotVelmarCommandInfo;
    c.record(*record, owner, m_legendID);
    command.AddInfo(kPlotVelmarCommandInfoKey, record);
    EXPECT_TRUE(Refreshes(&command)) << c.what;
  }
}

// Curve groups that answer probes and snaps as a test tells them, and a mediator over two.
class AnsweringGroup : public SampleCurveGroup {
 public:
  using SampleCurveGroup::SampleCurveGroup;
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int, int, CScreen3DDevice*,
                                                IPlotRefreshContext&) override {
    // The question is counted before the answer is chosen, so a group that finds nothing still
    // shows that it was asked.
    ++m_asked;
    return m_hits ? std::make_unique<ProbeHeaderHit>(nullptr) : nullptr;
  }
  CPlotSnappedData Snap(int, int, IPlotRefreshContext&) override {
    ++m_asked;
    CPlotSnappedData snapped;
    snapped.m_kind = m_snapKind;
    return snapped;
  }
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override {
    // This goes through Snap, so both kinds of snap share m_snapKind and add to the same counter.
    return Snap(x, y, context);
  }
  bool m_hits = false;
  int m_snapKind = CPlotSnappedData::kNothing;
  int m_asked = 0;
};

class AnsweringMediator : public BaseCurveMediator {
 public:
  AnsweringMediator()
      : BaseCurveMediator(nullptr, nullptr), m_first(1, nullptr), m_second(2, nullptr) {}
  void GetAllCurveGroups(std::vector<ICurveGroup*>& out) const override {
    // The order decides who answers when both groups find something.
    out = {const_cast<AnsweringGroup*>(&m_first), const_cast<AnsweringGroup*>(&m_second)};
  }
  void DoSynchronizeCurveData(IProgressMonitor*) override {}
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext&) override {
    GetOtherCurveGroups(out, linkX, linkY, group);
  }
  bool SynchronizeForCommand(IVelmarCommand*) override { return true; }
  bool IsCurveValid(const ICurveDrawing&) const override { return true; }
  bool IsItemValid(const IPlotDataSource&) const override { return true; }
  Units::FullUnitType GetCurveUnits(const ICurveDrawing*) const override { return Units::knone; }
  void AddCurveDrawing(ICurveDrawing&) override {}
  void RemoveCurveDrawing(ICurveDrawing&) override {}
  void UpdateCurveDrawing(ICurveDrawing&) override {}

  AnsweringGroup m_first;
  AnsweringGroup m_second;
};

// Every mediator probes and snaps: the first of its groups that finds something answers; a
// group that keeps no curve geometry finds nothing.
TEST(CurveMediatorProbeTest, TheFirstGroupThatFindsSomethingAnswers) {
  AnsweringMediator mediator;
  SampleViewContext view(1);
  IProbeHitProvider& prober = mediator;
  IPlotSnapEngine& snapper = mediator;
  EXPECT_EQ(prober.ProbeForScreen(5, 5, nullptr, view), nullptr);
  EXPECT_EQ(snapper.Snap(5, 5, view).m_kind, CPlotSnappedData::kNothing);
  // Two questions each: one probe and one snap, and neither stopped at the first group because it
  // had found nothing.
  EXPECT_EQ(mediator.m_first.m_asked, 2);
  EXPECT_EQ(mediator.m_second.m_asked, 2);

  mediator.m_second.m_hits = true;
  mediator.m_second.m_snapKind = CPlotSnappedData::kCurveDataPoint;
  EXPECT_NE(prober.ProbeForScreen(5, 5, nullptr, view), nullptr);
  EXPECT_EQ(snapper.Snap(5, 5, view).m_kind, CPlotSnappedData::kCurveDataPoint);
  EXPECT_EQ(snapper.SnapToXInScreenCoords(5, 5, view).m_kind, CPlotSnappedData::kCurveDataPoint);

  // The first group's answer wins; the second is not asked.
  mediator.m_first.m_snapKind = CPlotSnappedData::kMarker;
  // The second group has been asked several times by now, so its count is taken here and compared,
  // not expected to be zero.
  const int asked = mediator.m_second.m_asked;
  EXPECT_EQ(snapper.Snap(5, 5, view).m_kind, CPlotSnappedData::kMarker);
  EXPECT_EQ(mediator.m_second.m_asked, asked);

  // A plain group answers nothing, without a check.
  const std::size_t checks = diag::AssertSink::Count();
  SampleCurveGroup plain(3, nullptr);
  ICurveGroup& group = plain;
  EXPECT_EQ(group.ProbeForScreen(5, 5, nullptr, view), nullptr);
  EXPECT_EQ(group.SnapToXInScreenCoords(5, 5, view).m_kind, CPlotSnappedData::kNothing);
  EXPECT_EQ(diag::AssertSink::Count(), checks);
}

}  // namespace
