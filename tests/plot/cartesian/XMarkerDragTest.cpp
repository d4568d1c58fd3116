// Dragging x-markers on a rectangular plot painted on its view's screen: what a drag edits (one
// undoable step, or nothing), where it ends (pinned, snapped), the exclusive-or feedback it
// draws on the front buffer, the delta-x displays between neighbours, and the view's x-marker
// commands ("Add X Marker", the submenu of x-markers outside the view and their move commands).
#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "cartesian/BaseCartesianXMarkerMediator.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianXMarkerDraggableAdapter.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "document/CPlotCmdExecManager.h"
#include "engine/BaseDisplayTypeManager.h"
#include "kxcore/command/IVelmarCommand.h"
#include "kxcore/diag/AssertSink.h"
#include "kxcore/id/Ids.h"
#include "kxcore/message/MessageManager.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/probe/ProbeInfo.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "mfc/cmd/CCmdUI.h"
#include "mfc/core/CRect.h"
#include "mfc/menu/CMenu.h"
#include "plot/CartesianPlotView.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/CartesianXMarkerGlobalRenderAttribute.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "plot/XMarkerMgr.h"
#include "probes/Plot2DProbe.h"
#include "support/samplekind/SampleViewContext.h"

namespace {

// A drawn text with where it was drawn.
struct Drawn {
  std::string text;
  float x;
};

// The texts drawn with exclusive-or on the front buffer, in order.
std::vector<Drawn> XorTexts(const vgl_DList& list) {
  std::vector<Drawn> texts;
  bool xorOn = false;
  bool front = false;
  for (const vgl_DrawCall& call : list.Calls()) {
    if (call.op == vgl_Op::SetMode && call.i.size() >= 2) {
      if (call.i[0] == vgl_DrawFun::kModeXOR) xorOn = call.i[1] != 0;
      if (call.i[0] == vgl_DrawFun::kModeFrontBuffer) front = call.i[1] != 0;
    } else if (call.op == vgl_Op::Text && xorOn && front) {
      texts.push_back({call.text, call.f.empty() ? 0.0f : call.f[0]});
    }
  }
  return texts;
}

std::vector<std::string> TextsOf(const std::vector<Drawn>& drawn) {
  std::vector<std::string> texts;
  for (const Drawn& d : drawn) texts.push_back(d.text);
  return texts;
}

// An owner that refuses commands on request, as a host may.
class RefusingOwner : public FakePlotOwner {
 public:
  bool ExecuteCommand(IVelmarCommand* command) override {
    if (!m_refuse) return FakePlotOwner::ExecuteCommand(command);
    delete command;
    return false;
  }
  bool m_refuse = false;
};

class XMarkerDragTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    MakePlot();
  }
  void TearDown() override {
    m_plot.reset();
    PlotModuleTest::TearDown();
  }
  void MakePlot() {
    m_plot.reset();
    m_plot = CreatePlot(&m_host);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), 1, "P", nullptr, &size));
    // Three data points, far apart on the screen: 0, 5 and 10.
    const std::vector<double> xs{0, 5, 10}, ys{1, 3, 2};
    ASSERT_NE(m_plot->AddTrace(L"", L"y", L"", 3, xs.begin(), ys.begin(), Units::knone,
                               rep::kY1Axis, TRACE_CONTINUOUS, 0, false, 1, 1, false, nullptr),
              -1);
    m_plot->UpdatePlot(true, nullptr);
    std::list<IPlotView*> views;
    Doc().GetPlotViews(views);
    ASSERT_FALSE(views.empty());
    m_view = dynamic_cast<CartesianPlotView*>(views.front());
    ASSERT_NE(m_view, nullptr);
  }

  PlotDoc& Doc() { return PlotModuleTest::Doc(*m_plot); }
  PlotDisplayDataManager& DataMgr() { return Doc().GetDisplayDataManager(); }
  CartesianCurveMediator& Mediator() {
    return dynamic_cast<CartesianCurveMediator&>(
        *Doc().GetDisplayTypeManager()->GetCurveContainerForEdit());
  }
  CartesianCurveGroup& Group() { return *Mediator().GetCurveGroup(); }
  CScreen3DDevice* Screen() { return static_cast<IPlotRefreshContext&>(*m_view).GetScreenDevice(); }

  // The plot as the view paints it, so that the x-markers have their drawings and layout.
  void Paint() {
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(Doc().GetDisplayTypeManager());
    ASSERT_NE(manager, nullptr);
    manager->GetOrCreateSubViewController(*m_view, Group().GetSubViewID());
    m_view->DrawBackground(Screen());
    m_view->RefreshTo(Screen());
  }
  void AddXMarker(const wchar_t* name, double x) {
    AString error;
    ASSERT_EQ(DataMgr().GetXMarkerMgrForEdit().AddCartesianXMarker(error, name, x), 0);
  }
  // Past the plot type's limit, as the manager's own commands would not.
  void AddXMarkerBeyondLimit(const wchar_t* name, double x) {
    AString error;
    CPlotCmdExecManager exec(DataMgr());
    ASSERT_EQ(exec.AddCartesianXMarker(error, name, x), 0);
  }
  // The x-marker of that name; a failed test, and a stand-in, when there is none.
  const CartesianXMarkerDataSource& Source(const wchar_t* name) {
    const long id = DataMgr().GetXMarkerMgr().GetXMarkerIDByName(name);
    const auto* found =
        dynamic_cast<const CartesianXMarkerDataSource*>(DataMgr().GetPlotDataSource(id));
    EXPECT_NE(found, nullptr) << AString(name).ToUtf8();
    return found ? *found : m_missing;
  }
  CartesianXMarkerDrawing* Drawing(const wchar_t* name) {
    ISourceDrawingMapper::DrawingMap map;
    Doc().GetDisplayTypeManager()->GetAllDrawings(map);
    for (const auto& [id, drawings] : map)
      for (const IPlotDrawing* d : drawings)
        if (auto* x = dynamic_cast<const CartesianXMarkerDrawing*>(d);
            x && x->GetXMarkerDataSource()->GetName() == AString(name))
          return const_cast<CartesianXMarkerDrawing*>(x);
    ADD_FAILURE() << "no drawing for " << AString(name).ToUtf8();
    return nullptr;
  }
  int ScreenX(double x) {
    double px = 0;
    EXPECT_TRUE(Group().SIToScreen(x, AXIS_X, Screen(), *m_view, px)) << x;
    return static_cast<int>(px);
  }
  CartesianXMarkerGlobalRenderAttribute& Global() {
    bool created = false;
    CartesianXMarkerGlobalRenderAttribute* global = nullptr;
    Doc().GetDocAttribServer().GetAttribForEdit(created, &global, -1);
    return *global;
  }
  std::size_t Commands() { return m_host.GetCommandProcessor().GetUndoCount(); }
  // A drag of the x-marker pressed at `from`, through the moves, released at `to`. The mouse
  // also wanders up and down: only its x counts.
  void Drag(const wchar_t* name, int from, std::vector<int> moves, int to, bool cancel = false) {
    CartesianXMarkerDraggableAdapter drag(Drawing(name), &Mediator());
    drag.BeginDrag(from, 200, m_view);
    int y = 200;
    for (int x : moves) drag.Drag(x, y += 45, m_view, m_view);
    m_view->ResetInvalidateCount();
    drag.EndDrag(to, 30, m_view, cancel);
  }

  RefusingOwner m_host;
  CartesianXMarkerDataSource m_missing{id::invalidID};
  std::unique_ptr<IPlotWrapperV2> m_plot;
  CartesianPlotView* m_view = nullptr;
};

TEST_F(XMarkerDragTest, AReleaseNearTheStartOrACancelEditsAndRefreshesNothing) {
  AddXMarker(L"M", 4);
  Paint();
  const int at = ScreenX(4);
  struct Case {
    const char* what;
    std::vector<int> moves;
    int to;
    bool cancel;
  };
  const Case cases[] = {
      {"released where pressed", {}, at, false},
      {"away and back", {at + 80, at - 30}, at, false},
      {"cancelled", {at + 80}, at + 80, true},
  };
  for (const Case& c : cases) {
    const std::size_t before = Commands();
    Drag(L"M", at, c.moves, c.to, c.cancel);
    EXPECT_EQ(Source(L"M").GetXValue(), 4) << c.what;
    EXPECT_EQ(Commands(), before) << c.what;
    EXPECT_EQ(m_view->GetInvalidateCount(), 0) << c.what;
    EXPECT_FALSE(Mediator().IsDraggingXMarker()) << c.what;
    EXPECT_FALSE(Drawing(L"M")->IsInDragMode()) << c.what;
  }
}

TEST_F(XMarkerDragTest, ADragIsOneUndoableEditPinnedToThePlotRectangle) {
  AddXMarker(L"M", 4);
  Paint();
  const long id = Source(L"M").GetID();
  const std::size_t before = Commands();
  Drag(L"M", ScreenX(4), {ScreenX(6)}, ScreenX(6) + 5000);
  EXPECT_EQ(Commands(), before + 1);
  EXPECT_GT(m_view->GetInvalidateCount(), 0);
  EXPECT_DOUBLE_EQ(Source(L"M").GetXValue(), Group().NormalizedToSI(AXIS_X, 1.0));

  ASSERT_TRUE(m_host.Undo());
  EXPECT_EQ(Source(L"M").GetXValue(), 4);
  EXPECT_EQ(Source(L"M").GetID(), id);
  EXPECT_EQ(Source(L"M").GetName(), AString(L"M"));

  Paint();
  Drag(L"M", ScreenX(4), {}, ScreenX(4) - 5000);
  EXPECT_DOUBLE_EQ(Source(L"M").GetXValue(), Group().NormalizedToSI(AXIS_X, 0.0));
}

TEST_F(XMarkerDragTest, SnappingEndsOnTheNearestPointInXOrOnTheAxisValueWithoutOne) {
  AddXMarker(L"M", 1);
  Paint();
  // Two pixels beside the point at x 5, and a column halfway between points.
  const int besidePoint = ScreenX(5) + 2;
  const int between = ScreenX(7.5);
  Global().SetSnapToV(true);
  Drag(L"M", ScreenX(1), {besidePoint}, besidePoint);
  EXPECT_EQ(Source(L"M").GetXValue(), 5);
  Drag(L"M", ScreenX(5), {between}, between);
  EXPECT_NEAR(Source(L"M").GetXValue(), 7.5, 0.1);
  EXPECT_NE(Source(L"M").GetXValue(), 10);

  Global().SetSnapToV(false);
  Drag(L"M", ScreenX(Source(L"M").GetXValue()), {}, besidePoint);
  EXPECT_NE(Source(L"M").GetXValue(), 5);
  EXPECT_NEAR(Source(L"M").GetXValue(), 5, 0.2);
}

TEST_F(XMarkerDragTest, EachStepErasesAndDrawsDeltaXMarkerMarkerDeltaXInExclusiveOr) {
  AddXMarker(L"A", 2);
  AddXMarker(L"B", 8);
  Paint();
  CartesianXMarkerDrawing* a = Drawing(L"A");
  CartesianXMarkerDraggableAdapter drag(a, &Mediator());
  m_view->ResetInvalidateCount();
  drag.BeginDrag(ScreenX(2), 200, m_view);
  // The press puts the x-marker into drag mode at its stored x and has the views repainted.
  EXPECT_TRUE(Mediator().IsDraggingXMarker());
  EXPECT_TRUE(a->IsInDragMode());
  EXPECT_EQ(a->GetDragValue().GetValue(), 2);
  EXPECT_GT(m_view->GetInvalidateCount(), 0);
  std::vector<std::vector<Drawn>> steps;
  std::vector<std::string> labels;
  for (double x : {3.0, 4.0}) {
    vgl_DList list;
    Screen()->GetDrawFun()->RecordInto(&list);
    drag.Drag(ScreenX(x), 200, m_view, m_view);
    Screen()->GetDrawFun()->RecordInto(nullptr);
    steps.push_back(XorTexts(list));
    labels.push_back(a->MakeLabel(a->GetCurrentX()).ToUtf8());
  }
  drag.EndDrag(ScreenX(4), 200, m_view, true);

  // Delta-x, marker, marker, delta-x: the first pair removes what the step before drew.
  ASSERT_EQ(steps[0].size(), 4u) << ::testing::PrintToString(TextsOf(steps[0]));
  ASSERT_EQ(steps[1].size(), 4u) << ::testing::PrintToString(TextsOf(steps[1]));
  const std::vector<std::string> first = TextsOf(steps[0]), second = TextsOf(steps[1]);
  EXPECT_EQ(first[1], a->MakeLabel(2).ToUtf8());
  EXPECT_EQ(first[2], labels[0]);
  EXPECT_EQ(second[0], first[3]);
  EXPECT_EQ(second[1], first[2]);
  EXPECT_EQ(second[2], labels[1]);
  EXPECT_NE(second[2], second[1]);
  EXPECT_NE(second[3], second[0]);
  EXPECT_EQ(Source(L"A").GetXValue(), 2);
}

TEST_F(XMarkerDragTest, ARefusedEditShowsItsErrorTextAndLeavesTheXMarker) {
  AddXMarker(L"M", 4);
  Paint();
  const std::size_t before = GetRecordingMessageManager().GetNumMessages();
  m_host.m_refuse = true;
  Drag(L"M", ScreenX(4), {ScreenX(6)}, ScreenX(6));
  m_host.m_refuse = false;
  EXPECT_EQ(Source(L"M").GetXValue(), 4);
  ASSERT_EQ(GetRecordingMessageManager().GetNumMessages(), before + 1);
  const VelmarMessage* message = GetRecordingMessageManager().GetLastMessage();
  EXPECT_EQ(message->GetMessageID(), 45305);
  EXPECT_EQ(message->GetSeverity(), 2);
  EXPECT_EQ(message->GetArg(0), AString(L"Command execution error, see details in message window"));
}

TEST_F(XMarkerDragTest, DeltaXJoinsNeighboursInXOrderOnlyWhenShown) {
  struct Case {
    const char* what;
    std::vector<double> xs;
    bool show;
    std::size_t displays;
  };
  const Case cases[] = {
      {"one x-marker", {1}, true, 0},
      {"shown", {8, 0.5, 3}, true, 2},
      {"hidden", {4, 1}, false, 0},
  };
  const wchar_t* names[] = {L"P", L"Q", L"R"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakePlot();
    for (std::size_t i = 0; i < c.xs.size(); ++i) AddXMarkerBeyondLimit(names[i], c.xs[i]);
    Global().SetShow(c.show);
    Paint();
    std::list<const IPlotDrawing*> drawings;
    for (std::size_t i = 0; i < c.xs.size(); ++i) drawings.push_back(Drawing(names[i]));
    vgl_DList list;
    Screen()->GetDrawFun()->RecordInto(&list);
    Mediator().DrawDeltaXDisplay(Screen(), *m_view, drawings);
    Screen()->GetDrawFun()->RecordInto(nullptr);
    std::vector<float> at;
    for (const vgl_DrawCall& call : list.Calls())
      if (call.op == vgl_Op::Text) at.push_back(call.f.at(0));
    ASSERT_EQ(at.size(), c.displays);
    // 0.5 to 3, then 3 to 8: each text lies between its two x-markers.
    if (c.displays == 2) {
      EXPECT_GT(at[0], ScreenX(0.5));
      EXPECT_LT(at[0], ScreenX(3));
      EXPECT_GT(at[1], ScreenX(3));
      EXPECT_LT(at[1], ScreenX(8));
    }
  }
}

TEST_F(XMarkerDragTest, WhereTheAxisGivesNoXTheDragDrawsNothingAndEditsNothing) {
  AddXMarker(L"M", 4);
  Paint();
  const int at = ScreenX(4);
  // With the group's grid hidden in the view, the group converts no value there.
  std::list<const IPlotDrawing*> grid;
  Doc().GetDisplayTypeManager()->GetDrawings(Group().GetGridSource()->GetID(), grid);
  ASSERT_EQ(grid.size(), 1u);
  m_view->HideDrawing(dynamic_cast<INamedDrawing3D*>(const_cast<IPlotDrawing*>(grid.front())));

  const std::size_t before = Commands();
  CartesianXMarkerDraggableAdapter drag(Drawing(L"M"), &Mediator());
  drag.BeginDrag(at, 200, m_view);
  EXPECT_TRUE(diag::AssertSink::Has("bOk"));
  vgl_DList list;
  Screen()->GetDrawFun()->RecordInto(&list);
  EXPECT_FALSE(Mediator().DragXMarker(Drawing(L"M"), at + 60, *m_view));
  Screen()->GetDrawFun()->RecordInto(nullptr);
  EXPECT_TRUE(list.Calls().empty());
  m_view->ResetInvalidateCount();
  drag.EndDrag(at + 60, 200, m_view, false);
  // No edit, but the views are still brought up to date.
  EXPECT_EQ(Commands(), before);
  EXPECT_EQ(Source(L"M").GetXValue(), 4);
  EXPECT_GT(m_view->GetInvalidateCount(), 0);
}

// The x-marker face alone over the plot's document, answering with the group it is given.
class LoneXMarkerMediator : public BaseCartesianXMarkerMediator {
 public:
  LoneXMarkerMediator(IPlotDoc* doc, BaseCurveMediator* owner, ICartesianCurveGroup* group)
      : BaseCartesianXMarkerMediator(doc, owner), m_group(group) {}
  ICartesianCurveGroup* GetCurveGroupForXMarker(const IPlotDrawing*) const override {
    return m_group;
  }
  ICartesianCurveGroup* GetCurveGroupForXMarker2(const IPlotDrawing*) const override {
    return m_group;
  }
  // Notes whether the probe it is handed still answers where the test registered a part.
  void DrawKindXMarkerIntersections(IDraw3DDevice* device, IPlotRefreshContext&,
                                    const std::list<const IPlotDrawing*>& xMarkers,
                                    Plot2DProbe* probe) override {
    ++m_kindCalls;
    m_kindXMarkers = xMarkers.size();
    std::list<ProbeInfo> found;
    m_probeAnswered =
        probe && probe->ProbeScreenCoordinates(device, 10, 10, 0, found) && !found.empty();
  }
  ICartesianCurveGroup* m_group;
  int m_kindCalls = 0;
  std::size_t m_kindXMarkers = 0;
  bool m_probeAnswered = true;
};

TEST_F(XMarkerDragTest, MissingPiecesAreReportedWithTheirChecksAndEditNothing) {
  AddXMarker(L"M", 4);
  Paint();
  CartesianXMarkerDrawing* drawing = Drawing(L"M");
  const std::size_t before = Commands();

  // No curve group shows the x-marker: the drag draws nothing and edits nothing.
  LoneXMarkerMediator groupless(&Doc(), &Mediator(), nullptr);
  groupless.BeginXMarkerDrag(drawing, 100, *m_view);
  EXPECT_TRUE(diag::AssertSink::Has("pCurveGroup"));
  diag::AssertSink::Reset();
  EXPECT_FALSE(groupless.DragXMarker(drawing, 160, *m_view));
  EXPECT_TRUE(diag::AssertSink::Has("pCurveGroup"));
  diag::AssertSink::Reset();
  m_view->ResetInvalidateCount();
  groupless.EndXMarkerDrag(drawing, 160, *m_view, false);
  EXPECT_TRUE(diag::AssertSink::Has("pCurveGroup"));
  EXPECT_EQ(Commands(), before);
  EXPECT_EQ(m_view->GetInvalidateCount(), 0);
  EXPECT_EQ(Source(L"M").GetXValue(), 4);

  // A view without the plot-wide x-marker settings: no snapping decision, no delta-x.
  LoneXMarkerMediator bare(&Doc(), &Mediator(), &Group());
  SampleViewContext noSettings(m_view->GetViewID());
  EXPECT_FALSE(bare.DragXMarker(drawing, 160, noSettings));
  EXPECT_TRUE(diag::AssertSink::Has("pXGRA"));
  bare.DrawDeltaXDisplay(Screen(), noSettings, {drawing, drawing});
  EXPECT_TRUE(diag::AssertSink::Has("pXGlobalRA"));
  EXPECT_FALSE(drawing->IsInDragMode());

  // The intersections start from an empty probe and go to the derived mediator.
  Plot2DProbe probe;
  probe.AddRect(5, 1, CRect(0, 0, 50, 50));
  std::list<ProbeInfo> found;
  ASSERT_TRUE(probe.ProbeScreenCoordinates(Screen(), 10, 10, 0, found) && !found.empty());
  bare.DrawXMarkerIntersections(Screen(), *m_view, &probe, {drawing});
  EXPECT_EQ(bare.m_kindCalls, 1);
  EXPECT_EQ(bare.m_kindXMarkers, 1u);
  EXPECT_FALSE(bare.m_probeAnswered);
}

// --- The view's commands

class XMarkerViewCommandTest : public XMarkerDragTest {
 protected:
  bool Enabled(UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    ui.DoUpdate(m_view, FALSE);
    return ui.m_bEnabled;
  }
  void Run(UINT id) { m_view->OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
  // The visible X window, normalised.
  void Zoom(float x0, float x1) {
    IPlotSubViewRenderController* controller = Group().GetSubViewRenderController(*m_view);
    ASSERT_NE(controller, nullptr);
    controller->SetCurrentCameraSettings(x0, x1, 0, 1, 0, 1, false);
  }
  // The x-marker submenu of a context menu as the view builds it.
  std::string CursorMenu() {
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, BaseCartesianPlotView::kCmdAddXMarker, "Add X Marker");
    menu.AppendMenu(MF_STRING | MF_GRAYED, BaseCartesianPlotView::kCmdBringXMarkerIntoView,
                    "Bring X Marker into view");
    m_view->DoUpdatePlotContextMenu(&menu);
    return menu.Describe();
  }
  // The whole context menu of a right click, as the plot view builds it.
  std::string ContextMenu() {
    CMenu menu;
    menu.CreatePopupMenu();
    std::vector<CCmdTarget*> targets;
    EXPECT_TRUE(m_view->InsertContextMenu(&menu, targets, 0, CPoint(10, 10)));
    return menu.Describe();
  }
};

TEST_F(XMarkerViewCommandTest, AddXMarkerLandsOnTheLeftEdgeOfTheViewUntilTheLimit) {
  Paint();
  Zoom(0.25f, 0.75f);
  EXPECT_TRUE(Enabled(BaseCartesianPlotView::kCmdAddXMarker));
  Run(BaseCartesianPlotView::kCmdAddXMarker);
  XMarkerMgr::XMarkerList all;
  DataMgr().GetXMarkerMgr().GetAllXMarkers(all);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_DOUBLE_EQ(all.front()->GetXValue(), Group().NormalizedToSI(AXIS_X, 0.25));
  Run(BaseCartesianPlotView::kCmdAddXMarker);
  EXPECT_FALSE(Enabled(BaseCartesianPlotView::kCmdAddXMarker));
  EXPECT_FALSE(Enabled(BaseCartesianPlotView::kCmdBringXMarkerIntoView));
  EXPECT_TRUE(Enabled(BaseCartesianPlotView::kCmdMoveXMarkerFirst));

  // A view whose plot sets no limit keeps offering it.
  struct UnlimitedView : CartesianPlotView {
    using CartesianPlotView::CartesianPlotView;
    bool GetXMarkerLimit(int&) override { return false; }
  } unlimited(Doc());
  CCmdUI ui;
  ui.m_nID = BaseCartesianPlotView::kCmdAddXMarker;
  ui.DoUpdate(&unlimited, FALSE);
  EXPECT_TRUE(ui.m_bEnabled);
}

TEST_F(XMarkerViewCommandTest, TheSubmenuListsXMarkersOutsideTheViewCurrentFirstAndMovesThem) {
  Paint();
  AddXMarkerBeyondLimit(L"b", 1);
  AddXMarkerBeyondLimit(L"A", 9);
  AddXMarkerBeyondLimit(L"c", 0.5);
  DataMgr().GetXMarkerMgrForEdit().SetXMarkerCurrent(nullptr, Source(L"c"), true);

  // All inside: the item stays as it is.
  EXPECT_EQ(CursorMenu().find("[Current]"), std::string::npos);

  Zoom(0.3f, 0.7f);
  const std::string menu = CursorMenu();
  const std::size_t c = menu.find("c [Current]  @ "), a = menu.find("A @ "), b = menu.find("b @ ");
  ASSERT_NE(c, std::string::npos) << menu;
  ASSERT_NE(a, std::string::npos) << menu;
  ASSERT_NE(b, std::string::npos) << menu;
  EXPECT_LT(c, a) << menu;
  EXPECT_LT(a, b) << menu;
  EXPECT_NE(menu.find("Bring X Marker into view"), std::string::npos) << menu;
  // The context menu of a right click carries the same popup in its marker part.
  const std::string context = ContextMenu();
  EXPECT_NE(context.find("Add X Marker|Bring X Marker into view{c [Current]  @ "),
            std::string::npos)
      << context;

  // The second listed (A) to the centre, in one undoable edit.
  const std::size_t before = Commands();
  Run(BaseCartesianPlotView::kCmdMoveXMarkerFirst + 1);
  EXPECT_EQ(Commands(), before + 1);
  EXPECT_DOUBLE_EQ(Source(L"A").GetXValue(), Group().NormalizedToSI(AXIS_X, 0.5));
  // The list of that moment: A is inside now, b is second.
  Run(BaseCartesianPlotView::kCmdMoveXMarkerFirst + 2);
  EXPECT_TRUE(diag::AssertSink::Has("!\"OOV Marker index out of range!!!\""));
}

TEST_F(XMarkerViewCommandTest, TheSubmenuListsAtMostTwentyXMarkers) {
  Paint();
  for (int i = 1; i <= 21; ++i)
    AddXMarkerBeyondLimit(AString::Format(L"X%02d", i).c_str(), 9.0 + i / 100.0);
  DataMgr().GetXMarkerMgrForEdit().SetXMarkerCurrent(nullptr, Source(L"X01"), true);
  Zoom(0.1f, 0.3f);
  const std::string menu = CursorMenu();
  std::size_t listed = 0;
  for (std::size_t at = menu.find(" @ "); at != std::string::npos; at = menu.find(" @ ", at + 1))
    ++listed;
  EXPECT_EQ(listed, 20u) << menu;
  EXPECT_NE(menu.find("X20 @ "), std::string::npos) << menu;
  EXPECT_EQ(menu.find("X21"), std::string::npos) << menu;
  EXPECT_TRUE(
      diag::AssertSink::Has("outside.size() <= kMaxListed && \"At most 20 x-markers are listed\""));

  // The last command moves the twentieth listed.
  Run(BaseCartesianPlotView::kCmdMoveXMarkerLast);
  EXPECT_DOUBLE_EQ(Source(L"X20").GetXValue(), Group().NormalizedToSI(AXIS_X, (0.1f + 0.3f) / 2.0));
  EXPECT_DOUBLE_EQ(Source(L"X21").GetXValue(), 9.21);
}

TEST_F(XMarkerViewCommandTest, FailedChecksOfTheCommandsReportTheirOwnTexts) {
  {
    // A second view of the plot that has never been painted has no camera for the group yet:
    // it reads the whole X range as in view, as the group's own view window does, and adds the
    // x-marker there, with no check.
    CartesianPlotView unpainted(Doc());
    unpainted.OnAddXMarker();
    EXPECT_FALSE(diag::AssertSink::Has("pSVRC"));
    XMarkerMgr::XMarkerList all;
    DataMgr().GetXMarkerMgr().GetAllXMarkers(all);
    EXPECT_EQ(all.size(), 1u);
  }

  Paint();
  // A menu with "Add X Marker" but without the item that the submenu replaces.
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, BaseCartesianPlotView::kCmdAddXMarker, "Add X Marker");
  m_view->DoUpdatePlotContextMenu(&menu);
  EXPECT_TRUE(diag::AssertSink::Has("replaceMenuPos != -1"));

  m_view->OnMoveXMarker(BaseCartesianPlotView::kCmdMoveXMarkerFirst - 1);
  EXPECT_TRUE(diag::AssertSink::Has("nID >= ID_MOVEXMARKER_MOVEMARKER1"));
  m_view->OnMoveXMarker(BaseCartesianPlotView::kCmdMoveXMarkerLast + 1);
  EXPECT_TRUE(diag::AssertSink::Has("nID <= ID_MOVEXMARKER_MOVEMARKER20"));

  // A move that the host refuses leaves the x-marker where it was.
  AddXMarkerBeyondLimit(L"far", 9);
  Zoom(0.1f, 0.3f);
  m_host.m_refuse = true;
  Run(BaseCartesianPlotView::kCmdMoveXMarkerFirst);
  m_host.m_refuse = false;
  EXPECT_TRUE(diag::AssertSink::Has("errStatus == kNormalExecution"));
  EXPECT_DOUBLE_EQ(Source(L"far").GetXValue(), 9.0);
}

}  // namespace
