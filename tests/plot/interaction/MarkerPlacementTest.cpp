// Placing markers with the mouse on a rectangular plot painted on its view's screen: the marker
// and delta-marker modes (snap, caret, tooltip, cursor, presses, Escape, the context menu) and
// dragging a marker by its label (one undoable edit, or nothing).
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "PlotTestFixture.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianCurveMediator.h"
#include "engine/BaseDisplayTypeManager.h"
#include "engine/CDeltaMarkerRubberBand.h"
#include "engine/CMarkerDrawing.h"
#include "engine/PlotKinds.h"
#include "interaction/CBaseMarkerMode.h"
#include "interaction/CDeltaMarkerMode.h"
#include "interaction/CMarkerDraggableAdapter.h"
#include "interaction/CMarkerMode.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/probe/ProbeInfo.h"
#include "kxvistools/dlist/vgl_DList.h"
#include "kxvistools/draw/vgl_DrawCall.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotView.h"
#include "plot/BasicUIFSM.h"
#include "plot/CartesianPlotView.h"
#include "plot/CursorManager.h"
#include "plot/IDeltaMarkerDataSource.h"
#include "plot/IMarkerDataSource.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotDoc.h"
#include "probes/CProbeMarkerHit.h"
#include "win32/WinInput.h"

namespace {

constexpr UINT kEscape = 0x1B;

// How many texts were drawn with exclusive-or on the front buffer.
int XorTextCount(const vgl_DList& list) {
  // The list is replayed in order, because a SetMode call holds for the texts after it until the
  // next change. Both modes start off, so a text drawn before any SetMode call is not counted.
  int count = 0;
  bool xorOn = false;
  bool front = false;
  for (const vgl_DrawCall& call : list.Calls()) {
    // The size test guards i[1], the on or off value that follows the mode's number.
    if (call.op == vgl_Op::SetMode && call.i.size() >= 2) {
      if (call.i[0] == vgl_DrawFun::kModeXOR) xorOn = call.i[1] != 0;
      if (call.i[0] == vgl_DrawFun::kModeFrontBuffer) front = call.i[1] != 0;
    } else if (call.op == vgl_Op::Text && xorOn && front) {
      ++count;
    }
  }
  return count;
}

// A rectangular view that places markers freely (snap bits 1 and 4), as the contour views do.
class FreePlacementView : public CartesianPlotView {
 public:
  using CartesianPlotView::CartesianPlotView;
  int GetSnapMode() override { return 5; }
};

// A plain function, since MakeFreePlacementPlot stores its address as the makeView of a plot kind.
CView* MakeFreePlacementView(IPlotDoc& doc) { return new FreePlacementView(doc); }

// Fixture with a real plot on a fake host. Tests turn axis values into pixels with ScreenPoint,
// feed them to the view's state machine through Move and Click, then read the outcome from the
// marker manager, the view's drawings, the caret and the host's undo count.
class MarkerPlacementTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    MakePlot();
  }
  // The plot goes first, while the kind that made its view is still registered. The override is
  // then cleared because it points at m_freeKind, a member that dies with the fixture.
  void TearDown() override {
    m_plot.reset();
    SetPlotKindOverride(kRectangular, nullptr);
    PlotModuleTest::TearDown();
  }
  static constexpr int kRectangular = 1;

  // Two curves of three points each, far apart on the screen: y1 at (0, 1) (5, 3) (10, 2) and
  // y2 at (0, 8) (5, 9) (10, 7).
  void MakePlot() {
    // MakeFreePlacementPlot runs this a second time after SetUp, so the old plot is destroyed
    // before the new one is created on the same host.
    m_plot.reset();
    m_plot = CreatePlot(&m_host);
    const CRect size(0, 0, 640, 480);
    ASSERT_TRUE(m_plot->InitPlot(&Parent(), kRectangular, "P", nullptr, &size));
    const std::vector<double> xs{0, 5, 10}, y1{1, 3, 2}, y2{8, 9, 7};
    m_curve1 = AddTrace(1, xs, y1);
    m_curve2 = AddTrace(2, xs, y2);
    m_plot->UpdatePlot(true, nullptr);
    std::list<IPlotView*> views;
    Doc().GetPlotViews(views);
    ASSERT_FALSE(views.empty());
    m_view = dynamic_cast<CartesianPlotView*>(views.front());
    ASSERT_NE(m_view, nullptr);
    // An inactive view of this plot ignores presses in the marker mode, so without this no test
    // could place anything.
    m_view->SetActive(true);
    Paint();
  }
  // The curve's source id; the host keeps the trace's sweep.
  long AddTrace(long traceID, const std::vector<double>& xs, const std::vector<double>& ys) {
    // The host's record of the trace, with its sweep and its range ({0, 3} for three points), is
    // filled in before the plot is told of the trace.
    FakePlotOwner::Trace& trace = m_host.AddTrace(traceID, L"T" + std::to_wstring(traceID));
    m_host.SetPrimarySweepValues(traceID, xs);
    trace.curveRanges[1] = {0, static_cast<long>(xs.size())};
    const long source = m_plot->AddTrace(L"", L"y", L"", static_cast<unsigned>(xs.size()),
                                         xs.begin(), ys.begin(), Units::knone, rep::kY1Axis,
                                         TRACE_CONTINUOUS, 0, false, traceID, 1, false, nullptr);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_NE(source, -1);
    return source;
  }
  // The same plot whose view places markers freely.
  void MakeFreePlacementPlot() {
    // Borrows the manager maker of the normal rectangular kind and replaces the view maker alone,
    // so the curves and their layout work as in the other tests.
    const PlotKindMakers* rectangular = FindPlotKind(kRectangular);
    ASSERT_NE(rectangular, nullptr);
    m_freeKind = {.makeManager = rectangular->makeManager, .makeView = &MakeFreePlacementView};
    // The override keeps the address of m_freeKind, which therefore has to stay in place until
    // TearDown clears it. It must be set before MakePlot, which creates the view.
    SetPlotKindOverride(kRectangular, &m_freeKind);
    MakePlot();
  }

  PlotDoc& Doc() { return PlotModuleTest::Doc(*m_plot); }
  PlotDisplayDataManager& DataMgr() { return Doc().GetDisplayDataManager(); }
  CartesianCurveGroup& Group() {
    // A cast to a reference throws on a container of another type, so a wrong plot kind ends the
    // test here and not in some later coordinate check.
    auto& mediator = dynamic_cast<CartesianCurveMediator&>(
        *Doc().GetDisplayTypeManager()->GetCurveContainerForEdit());
    return *mediator.GetCurveGroup();
  }
  CScreen3DDevice* Screen() { return static_cast<IPlotRefreshContext&>(*m_view).GetScreenDevice(); }
  BasicUIFSM& Machine() {
    return dynamic_cast<BasicUIFSM&>(static_cast<BasePlotView&>(*m_view).GetUIFSM());
  }
  // Enters the mode by the machine's command and hands out the machine's own mode object. Calling
  // it again while the mode is current keeps the last snap, which the deleted-trace test relies
  // on.
  CMarkerMode& MarkerMode() {
    Machine().SetMarkerMode();
    return dynamic_cast<CMarkerMode&>(*Machine().GetCurrentMode());
  }
  CDeltaMarkerMode& DeltaMode() {
    Machine().SetDeltaMarkerMode();
    return dynamic_cast<CDeltaMarkerMode&>(*Machine().GetCurrentMode());
  }

  // The plot as the view paints it, so that curves and marker labels have their layout.
  void Paint() {
    auto* manager = dynamic_cast<BaseDisplayTypeManager*>(Doc().GetDisplayTypeManager());
    ASSERT_NE(manager, nullptr);
    // Called for its effect, with the result dropped: the group's sub view has a controller for
    // this view before anything is drawn.
    manager->GetOrCreateSubViewController(*m_view, Group().GetSubViewID());
    // The background comes first, since the refresh paints on top of it.
    m_view->DrawBackground(Screen());
    m_view->RefreshTo(Screen());
  }
  // Pixel position of a point given in axis values; both curves hang on the Y1 axis, so one
  // conversion serves them. The casts drop the fraction, so the way back from pixel to value is
  // slightly off, and tests that read values from the mouse position compare with a tolerance.
  CPoint ScreenPoint(double x, double y) {
    double px = 0;
    double py = 0;
    EXPECT_TRUE(Group().SIToScreen(x, AXIS_X, Screen(), *m_view, px));
    EXPECT_TRUE(Group().SIToScreen(y, AXIS_Y1, Screen(), *m_view, py));
    return CPoint(static_cast<int>(px), static_cast<int>(py));
  }
  void Move(CPoint at) { Machine().OnMouseMove(at.x, at.y); }
  // Moves before pressing, as a real mouse does, so that the mode has snapped at the point by the
  // time the button goes down. A test that needs an outdated snap must call OnLButtonDown itself.
  void Click(CPoint at) {
    Move(at);
    Machine().OnLButtonDown(at.x, at.y, MK_LBUTTON);
    Machine().OnLButtonUp(at.x, at.y);
  }

  std::vector<AString> MarkerNames() {
    std::vector<AString> names;
    DataMgr().GetMarkerMgr().GetMarkers(names);
    return names;
  }
  const IMarkerDataSource& Marker(const wchar_t* name) {
    const IMarkerDataSource* found = DataMgr().GetMarkerMgr().GetMarkerDataSourceByID(
        DataMgr().GetMarkerMgr().GetMarkerIDByName(name));
    EXPECT_NE(found, nullptr) << AString(name).ToUtf8();
    return found ? *found : *m_missing;
  }
  // Counted by type in the list of data sources, where delta markers stand among curves and other
  // sources.
  int DeltaMarkerCount() {
    int count = 0;
    for (const IPlotDataSource* source : DataMgr().GetSourceList())
      if (dynamic_cast<const IDeltaMarkerDataSource*>(source)) ++count;
    return count;
  }
  std::list<const IDrawing3D*> ViewDrawings() {
    std::list<const IDrawing3D*> drawings;
    m_view->GetAllDrawings(drawings);
    return drawings;
  }
  // Compares addresses and never looks into the drawing, so it may be asked about a rubber band
  // that the mode has already given up.
  bool HasDrawing(const IDrawing3D* drawing) {
    for (const IDrawing3D* d : ViewDrawings())
      if (d == drawing) return true;
    return false;
  }
  // Finds the drawing through its marker's name. The view lists its drawings as const, while the
  // drag adapter is given one it can change, hence the const_cast.
  CMarkerDrawing* MarkerDrawing(const wchar_t* name) {
    for (const IDrawing3D* d : ViewDrawings())
      if (auto* marker = dynamic_cast<const CMarkerDrawing*>(d);
          marker && marker->GetMarkerSource()->GetName() == AString(name))
        return const_cast<CMarkerDrawing*>(marker);
    ADD_FAILURE() << "no drawing for " << AString(name).ToUtf8();
    return nullptr;
  }
  // The length of the undo history. Tests compare it before and after an action: one more means
  // one undoable edit, the same means that no command was recorded.
  std::size_t Commands() { return m_host.GetCommandProcessor().GetUndoCount(); }
  // Checks the owner window too, so a caret left by another window at the same place does not
  // count.
  bool CaretShownAt(CPoint at) {
    const CaretState& caret = GetCaretState();
    return caret.owner == m_view->GetSafeHwnd() && caret.showCount > 0 && caret.x == at.x &&
           caret.y == at.y;
  }
  // Calls to hide a caret add up in Win32, so the count can be below zero as well as zero.
  static bool CaretHidden() { return GetCaretState().showCount <= 0; }
  // Every other pixel of every other row of the screen image.
  static std::vector<std::uint32_t> Pixels(const vgl_CairoDrawFun& image) {
    std::vector<std::uint32_t> all;
    // Taking every second column and row keeps a quarter of the pixels: 640 by 480 gives 320 times
    // 240, or 76800 values. A change that touches skipped pixels alone goes unseen, which is
    // acceptable for something as large as a label.
    for (int row = 0; row < image.Height(); row += 2)
      for (int x = 0; x < image.Width(); x += 2) all.push_back(image.Pixel(x, row));
    return all;
  }
  // The resource or system id of the cursor shown now.
  static int ShownCursorID() {
    const CursorInfo* info = GetCursorInfoOf(GetCursor());
    return info ? info->id : -1;
  }

  // Declared before the plot, which holds a pointer to it, and so destroyed after it.
  FakePlotOwner m_host;
  std::unique_ptr<IPlotWrapperV2> m_plot;
  // Belongs to the plot; it is good until the next MakePlot or TearDown.
  CartesianPlotView* m_view = nullptr;
  long m_curve1 = -1;
  long m_curve2 = -1;
  PlotKindMakers m_freeKind{};
  std::unique_ptr<IMarkerDataSource> m_missing = nullptr;
};

TEST_F(MarkerPlacementTest, AwayFromCurvesTheCaretHidesTheMarkerCursorShowsAndAPressPlacesNothing) {
  CMarkerMode& mode = MarkerMode();
  // Brings the caret up on a curve point first, so that finding it hidden later proves a change.
  Move(ScreenPoint(5, 3));
  ASSERT_FALSE(CaretHidden());
  const std::size_t before = Commands();
  // At x 2.5 the first curve's line passes at 2 and the second's at 8.5, so 5.5 is at least 3
  // units from both and nothing is near enough to snap to.
  Click(ScreenPoint(2.5, 5.5));
  EXPECT_TRUE(CaretHidden());
  // Reads the id of the type 5 cursor as the reference, then shows type 4, so that the check after
  // the move does not simply find the cursor left by this reading.
  CursorManager::Instance().SetCursorForType(5, &Doc());
  const int markerCursor = ShownCursorID();
  CursorManager::Instance().SetCursorForType(4, &Doc());
  Move(ScreenPoint(2.5, 5.5));
  EXPECT_EQ(ShownCursorID(), markerCursor);
  EXPECT_TRUE(MarkerNames().empty());
  EXPECT_EQ(Commands(), before);
  EXPECT_EQ(mode.GetCursorCode(), 4);
  EXPECT_EQ(Machine().GetCurrentMode(), &mode);
}

TEST_F(MarkerPlacementTest, APressNearACurvePointAddsOneUndoableMarkerOnThatCurve) {
  MarkerMode();
  const CPoint point = ScreenPoint(5, 9);
  Move(CPoint(point.x + 3, point.y - 2));
  // The caret stands 5 pixels left of and above the snapped point, not the mouse. With the curve
  // point at (300, 100) and the mouse at (303, 98), it is at (295, 95).
  EXPECT_TRUE(CaretShownAt(CPoint(point.x - 5, point.y - 5)));
  const std::size_t before = Commands();
  Click(CPoint(point.x + 3, point.y - 2));
  ASSERT_EQ(MarkerNames(), std::vector<AString>{L"m1"});
  const IMarkerDataSource& m1 = Marker(L"m1");
  EXPECT_TRUE(m1.IsAttachedToDrawing());
  EXPECT_EQ(m1.GetCurveID(), m_curve2);
  EXPECT_EQ(m1.GetCurveDefinition(), 0);
  // Exactly 5, although the press was 3 pixels off: the value comes from the data point and not
  // from the mouse position.
  EXPECT_DOUBLE_EQ(m1.GetPrimarySweepValue().GetValue(), 5);
  EXPECT_EQ(Commands(), before + 1);

  // A single undo step is enough to take the marker away again.
  ASSERT_TRUE(m_host.Undo());
  EXPECT_TRUE(MarkerNames().empty());
}

TEST_F(MarkerPlacementTest, OnlyTheActiveViewOfAnOwnedPlotPlacesMarkers) {
  MarkerMode();
  m_view->SetActive(false);
  Click(ScreenPoint(5, 3));
  EXPECT_TRUE(MarkerNames().empty());
  // The mode is not entered again, so the second click also shows that it outlasted the time in
  // which the view was inactive.
  m_view->SetActive(true);
  Click(ScreenPoint(5, 3));
  EXPECT_EQ(MarkerNames().size(), 1u);
}

TEST_F(MarkerPlacementTest, AFreePlacementViewAddsFreeMarkersAtTheAxisValuesButNoneOnAFreeMarker) {
  MakeFreePlacementPlot();
  // Makes sure that the override took effect. With the normal view the click below would place
  // nothing.
  ASSERT_NE(dynamic_cast<FreePlacementView*>(m_view), nullptr);
  MarkerMode();
  Click(ScreenPoint(2.5, 5.5));
  ASSERT_EQ(MarkerNames().size(), 1u);
  const IMarkerDataSource& free = Marker(L"m1");
  EXPECT_FALSE(free.IsAttachedToDrawing());
  // The position went through whole pixels, so the values are near the requested ones and not
  // equal to them.
  EXPECT_NEAR(free.GetPrimarySweepValue().GetValue(), 2.5, 0.1);
  EXPECT_NEAR(free.GetSecondarySweepValue().GetValue(), 5.5, 0.1);
}

TEST_F(MarkerPlacementTest, APressOnAFreeMarkerPlacesNothingInTheMarkerModeButEndsADeltaMarker) {
  AString error;
  // Added through the manager, because the normal view of this test does not place free markers by
  // mouse.
  ASSERT_EQ(DataMgr().GetMarkerMgrForEdit().AddMarker(error, L"F", L"2.5", L"5.5"), 0)
      << error.ToUtf8();
  // The label has a rectangle to click on once it has been painted.
  Paint();
  const RECT label = MarkerDrawing(L"F")->GetLabelRect();
  const CPoint onLabel((label.left + label.right) / 2, (label.top + label.bottom) / 2);
  MarkerMode();
  Click(onLabel);
  // The one marker is F itself.
  EXPECT_EQ(MarkerNames().size(), 1u);

  CDeltaMarkerMode& delta = DeltaMode();
  Click(onLabel);
  // The same press that the marker mode ignored is accepted here, with F as the first end.
  EXPECT_EQ(delta.GetStep(), 1);
  Click(ScreenPoint(10, 2));
  EXPECT_EQ(delta.GetStep(), 0);
  EXPECT_EQ(DeltaMarkerCount(), 1);
  // The free marker is one end, the curve point a new marker.
  EXPECT_EQ(MarkerNames().size(), 2u);
}

TEST_F(MarkerPlacementTest, ADeltaMarkerTakesTwoDifferentEndsWithTheBandBetweenThem) {
  CDeltaMarkerMode& delta = DeltaMode();
  const std::size_t before = Commands();
  // The first press takes the step from 0 to 1 and creates the band; the second valid end takes it
  // back to 0.
  Click(ScreenPoint(0, 1));
  ASSERT_EQ(delta.GetStep(), 1);
  const CDeltaMarkerRubberBand* band = delta.GetRubberBand();
  ASSERT_NE(band, nullptr);
  EXPECT_TRUE(HasDrawing(band));
  // Bottom-up device pixels at the snapped point.
  const auto device = [&](CPoint at) {
    int x = at.x;
    int y = at.y;
    // Converts in place, hence the local copies of the coordinates.
    static_cast<IPlotRefreshContext&>(*m_view).ScreenToDevice(Screen(), x, y);
    return CPoint(x, y);
  };
  // Right after the press the band's moving end lies on the pressed point itself. From then on it
  // follows the snapped point of each move.
  EXPECT_EQ(CPoint(band->GetEndX(), band->GetEndY()), device(ScreenPoint(0, 1)));
  Move(ScreenPoint(10, 7));
  EXPECT_EQ(CPoint(band->GetEndX(), band->GetEndY()), device(ScreenPoint(10, 7)));

  // The same point again keeps the first end and its band.
  Click(ScreenPoint(0, 1));
  EXPECT_EQ(delta.GetStep(), 1);
  EXPECT_EQ(delta.GetRubberBand(), band);
  // The first end is not an edit yet: nothing reaches the undo history until the pair is complete.
  EXPECT_EQ(Commands(), before);

  Click(ScreenPoint(10, 7));
  EXPECT_EQ(delta.GetStep(), 0);
  EXPECT_EQ(delta.GetRubberBand(), nullptr);
  // The pointer may be stale by now, which is why it is compared as an address and not read.
  EXPECT_FALSE(HasDrawing(band));
  EXPECT_EQ(DeltaMarkerCount(), 1);
  EXPECT_EQ(MarkerNames(), (std::vector<AString>{L"m1", L"m2"}));
  EXPECT_EQ(Marker(L"m2").GetCurveID(), m_curve2);
  // Two new markers and the delta marker between them count as one command, so one undo step
  // covers all three.
  EXPECT_EQ(Commands(), before + 1);

  // The same pair again reuses both markers and is refused as a duplicate.
  Click(ScreenPoint(0, 1));
  Click(ScreenPoint(10, 7));
  EXPECT_EQ(DeltaMarkerCount(), 1);
  EXPECT_EQ(MarkerNames().size(), 2u);
  // Still one more than at the start: the refused pair leaves no command behind.
  EXPECT_EQ(Commands(), before + 1);
}

TEST_F(MarkerPlacementTest, EscapeAfterTheFirstEndRemovesTheBandAndReturnsToSelection) {
  CDeltaMarkerMode& delta = DeltaMode();
  Click(ScreenPoint(5, 3));
  const CDeltaMarkerRubberBand* band = delta.GetRubberBand();
  ASSERT_NE(band, nullptr);
  Move(ScreenPoint(10, 2));
  // Shown by a direct call, so the test need not wait for the mode to bring it up. With the band
  // and the caret, it makes up the state that Escape has to clear.
  delta.ShowSnapTooltip(20, 20, {L"2"});
  ASSERT_TRUE(delta.GetSnapTooltip().IsShown());
  ASSERT_FALSE(CaretHidden());
  Machine().OnKeyDown(kEscape, 0);
  EXPECT_STREQ(Machine().GetCurrentModeName(), "selection");
  // The mode is read after the machine has left it, so the machine must keep its mode objects
  // alive while another one is current.
  EXPECT_EQ(delta.GetStep(), 0);
  EXPECT_EQ(delta.GetRubberBand(), nullptr);
  EXPECT_FALSE(HasDrawing(band));
  EXPECT_TRUE(CaretHidden());
  EXPECT_FALSE(delta.GetSnapTooltip().IsShown());
  EXPECT_EQ(DeltaMarkerCount(), 0);
}

TEST_F(MarkerPlacementTest, SwitchingMarkerModesByCommandKeepsCaretAndTooltip) {
  CMarkerMode& mode = MarkerMode();
  Move(ScreenPoint(5, 3));
  mode.ShowSnapTooltip(20, 20, {L"5"});
  ASSERT_TRUE(mode.GetSnapTooltip().IsShown());
  DeltaMode();
  // Asks the mode that was left, not the new one. Escape clears the caret and tooltip, whereas a
  // change between the two marker modes by command leaves both as they are.
  EXPECT_TRUE(mode.GetSnapTooltip().IsShown());
  EXPECT_FALSE(CaretHidden());
}

TEST_F(MarkerPlacementTest, TheSnapTooltipMovesOnlyForMovesOfMoreThanFourPixelsInAnyMode) {
  CMarkerMode& mode = MarkerMode();
  const std::vector<AString> lines{L"5"};
  mode.ShowSnapTooltip(100, 100, lines);
  EXPECT_EQ(CBaseMarkerMode::GetLastSnapTooltipPoint(), CPoint(100, 100));
  // Exactly 4 pixels to the right is not more than four, so the tooltip stays.
  mode.ShowSnapTooltip(104, 100, lines);
  mode.ShowSnapTooltip(103, 102, {L"other"});
  EXPECT_EQ(CBaseMarkerMode::GetLastSnapTooltipPoint(), CPoint(100, 100));
  // A call that is too near drops its text as well: "other" never replaces "5".
  EXPECT_EQ(mode.GetSnapTooltip().GetLines(), lines);
  // One point for every mode: the delta-marker mode stays put too.
  CDeltaMarkerMode& delta = DeltaMode();
  delta.ShowSnapTooltip(102, 98, lines);
  // The point (102, 98) is too near to the one left by the marker mode, so this mode's own tooltip
  // does not even appear.
  EXPECT_FALSE(delta.GetSnapTooltip().IsShown());
  // Offsets of 3 and 4 pixels are each within four, but the distance is the root of 9 + 16, which
  // is 5. The straight-line distance decides, not the single axes.
  delta.ShowSnapTooltip(103, 104, lines);
  EXPECT_TRUE(delta.GetSnapTooltip().IsShown());
  EXPECT_EQ(CBaseMarkerMode::GetLastSnapTooltipPoint(), CPoint(103, 104));
  // A call with no lines hides the tooltip.
  delta.ShowSnapTooltip(200, 200, {});
  EXPECT_FALSE(delta.GetSnapTooltip().IsShown());
}

TEST_F(MarkerPlacementTest, AMarkerModesContextMenuStartsWithEndMarkerMode) {
  for (bool delta : {false, true}) {
    // The cast gives both branches of the conditional the common interface type, so one loop body
    // serves both modes.
    IUIInteractor& mode = delta ? static_cast<IUIInteractor&>(DeltaMode()) : MarkerMode();
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    // An item already in the menu shows that the mode puts its own in front. The count of 2 also
    // rules out an added separator.
    popup.AppendMenu(MF_STRING, 57634, "&Copy");
    mode.AddContextMenuItems(&popup);
    ASSERT_EQ(popup.GetMenuItemCount(), 2);
    CString text;
    popup.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_STREQ(text.GetString(), "&End Marker Mode\tESC") << delta;
    EXPECT_EQ(popup.GetMenuItemID(0), 45107u);
  }
}

// A trace deleted between the move that snapped to it and the press: the press snaps on
// nothing that is gone.
TEST_F(MarkerPlacementTest, ASnapOnATraceDeletedBeforeThePressPlacesNothing) {
  MarkerMode();
  Move(ScreenPoint(5, 9));
  // Confirms that the move really snapped to the curve that is about to be deleted.
  ASSERT_EQ(MarkerMode().GetLastSnap().m_kind, CPlotSnappedData::kCurveDataPoint);
  ASSERT_TRUE(m_plot->DeleteTrace(m_curve2, true));
  Paint();
  const CPoint at = ScreenPoint(5, 9);
  // Pressed without a move, unlike Click, because a move would replace the outdated snap that this
  // test is about.
  Machine().OnLButtonDown(at.x, at.y, MK_LBUTTON);
  EXPECT_TRUE(MarkerNames().empty());

  CDeltaMarkerMode& delta = DeltaMode();
  Click(ScreenPoint(5, 3));
  ASSERT_EQ(delta.GetStep(), 1);
  ASSERT_TRUE(m_plot->DeleteTrace(m_curve1, true));
  // Deleting the trace under the first end drops the pending delta marker at once, with no mouse
  // event in between.
  EXPECT_EQ(delta.GetStep(), 0);
  EXPECT_EQ(delta.GetRubberBand(), nullptr);
}

// --- Dragging a marker by its label

class MarkerDragTest : public MarkerPlacementTest {
 protected:
  // Two numbers make a free marker at those axis values, such as "2.5" and "5.5". A curve's name
  // followed by " : Cartesian" attaches the marker to that curve, and the value is then its sweep
  // position. The repaint gives the new label its rectangle, which LabelPoint needs.
  void AddMarker(const wchar_t* name, const wchar_t* position, const wchar_t* value) {
    AString error;
    ASSERT_EQ(DataMgr().GetMarkerMgrForEdit().AddMarker(error, name, position, value), 0)
        << error.ToUtf8();
    Paint();
  }
  CPoint LabelPoint(const wchar_t* name) {
    const RECT label = MarkerDrawing(name)->GetLabelRect();
    return CPoint((label.left + label.right) / 2, (label.top + label.bottom) / 2);
  }
  // A drag of the marker from its label through the moves to the release.
  void Drag(const wchar_t* name, std::vector<CPoint> moves, CPoint to, bool cancel = false) {
    // Drives the adapter directly, without the state machine, so a test can choose every step and
    // whether the drag ends as cancelled.
    CMarkerDraggableAdapter drag(MarkerDrawing(name), &Doc());
    const CPoint from = LabelPoint(name);
    drag.BeginDrag(from.x, from.y, m_view);
    for (CPoint at : moves) drag.Drag(at.x, at.y, m_view, m_view);
    drag.EndDrag(to.x, to.y, m_view, cancel);
  }
  AString CurveName(long curve) { return Doc().GetCurveManager()->GetCurveName(curve); }
};

TEST_F(MarkerDragTest, ADropOnAnotherCurvesPointAttachesTheMarkerThereAsOneUndoableEdit) {
  AddMarker(L"A", (CurveName(m_curve1) + L" : Cartesian").c_str(), L"0");
  const std::size_t before = Commands();
  const CPoint target = ScreenPoint(10, 7);
  // The first stop lies between the curves, at 6 where they pass at 3 and 9, and the second on a
  // point of curve 2. The stops on the way add nothing to the undo history.
  Drag(L"A", {ScreenPoint(5, 6), target}, target);
  EXPECT_EQ(Marker(L"A").GetCurveID(), m_curve2);
  EXPECT_DOUBLE_EQ(Marker(L"A").GetPrimarySweepValue().GetValue(), 10);
  EXPECT_EQ(Commands(), before + 1);
  ASSERT_TRUE(m_host.Undo());
  // Undo restores the curve and the position together.
  EXPECT_EQ(Marker(L"A").GetCurveID(), m_curve1);
  EXPECT_DOUBLE_EQ(Marker(L"A").GetPrimarySweepValue().GetValue(), 0);
}

TEST_F(MarkerDragTest, DropsThatMoveNothingRunNoCommand) {
  AddMarker(L"A", (CurveName(m_curve1) + L" : Cartesian").c_str(), L"5");
  const CPoint at = LabelPoint(L"A");
  struct Case {
    const char* what;
    std::vector<CPoint> moves;
    CPoint to;
    bool cancel;
  };
  // The second case ends where a normal drop would attach the marker to the other curve, so only
  // the cancel flag holds it back. The third ends where there is no curve point for an attached
  // marker to take.
  const Case cases[] = {
      {"released where pressed", {}, at, false},
      {"cancelled on a curve point", {ScreenPoint(10, 7)}, ScreenPoint(10, 7), true},
      {"attached, dropped away from curves", {ScreenPoint(2.5, 5.5)}, ScreenPoint(2.5, 5.5), false},
  };
  // The cases share one marker, which works because each of them must leave it exactly as it was.
  for (const Case& c : cases) {
    const std::size_t before = Commands();
    Drag(L"A", c.moves, c.to, c.cancel);
    EXPECT_EQ(Commands(), before) << c.what;
    EXPECT_DOUBLE_EQ(Marker(L"A").GetPrimarySweepValue().GetValue(), 5) << c.what;
    EXPECT_EQ(Marker(L"A").GetCurveID(), m_curve1) << c.what;
    EXPECT_FALSE(MarkerDrawing(L"A")->IsDragging()) << c.what;
  }
}

TEST_F(MarkerDragTest, TheFeedbackIsDrawnOnceAtFirstThenMovedAndFinallyErasedLeavingTheImage) {
  AddMarker(L"A", (CurveName(m_curve1) + L" : Cartesian").c_str(), L"5");
  // The screen's draw function is the image itself, so its pixels can be read back.
  auto* image = dynamic_cast<vgl_CairoDrawFun*>(Screen()->GetDrawFun());
  ASSERT_NE(image, nullptr);
  const auto pixels = [&] { return Pixels(*image); };
  const std::vector<std::uint32_t> before = pixels();
  CMarkerDraggableAdapter drag(MarkerDrawing(L"A"), &Doc());
  const CPoint from = LabelPoint(L"A");
  drag.BeginDrag(from.x, from.y, m_view);
  std::vector<int> texts;
  for (CPoint at : {CPoint(from.x + 60, from.y - 40), CPoint(from.x + 90, from.y - 70)}) {
    vgl_DList list;
    // Recording covers a single Drag call, so each count belongs to one step.
    Screen()->GetDrawFun()->RecordInto(&list);
    drag.Drag(at.x, at.y, m_view, m_view);
    Screen()->GetDrawFun()->RecordInto(nullptr);
    texts.push_back(XorTextCount(list));
  }
  // Nothing was drawn before the first step: it draws the label once; later steps erase first.
  EXPECT_EQ(texts, (std::vector<int>{1, 2}));
  EXPECT_NE(pixels(), before);
  // Cancelled, so no edit changes the marker and the image can be compared with the one from
  // before the drag.
  drag.EndDrag(from.x + 90, from.y - 70, m_view, true);
  EXPECT_EQ(pixels(), before);
}

TEST_F(MarkerDragTest, AFreeMarkerTakesTheAxisValuesUnderTheMouseSnappedOrNot) {
  AddMarker(L"F", L"2.5", L"5.5");
  // Two pixels off a curve point, where an attached marker would snap.
  const CPoint nearPoint(ScreenPoint(5, 3).x + 2, ScreenPoint(5, 3).y + 2);
  Drag(L"F", {nearPoint}, nearPoint);
  EXPECT_FALSE(Marker(L"F").IsAttachedToDrawing());
  EXPECT_NEAR(Marker(L"F").GetPrimarySweepValue().GetValue(), 5, 0.2);
  EXPECT_NEAR(Marker(L"F").GetSecondarySweepValue().GetValue(), 3, 0.2);
  // Exactly 3 would mean that the marker had taken the value of the curve point and not the one
  // under the mouse.
  EXPECT_NE(Marker(L"F").GetSecondarySweepValue().GetValue(), 3);
}

TEST_F(MarkerDragTest, APressOnAMarkerLabelInTheSelectionModeDragsItAndDeleteEndsTheDrag) {
  AddMarker(L"A", (CurveName(m_curve1) + L" : Cartesian").c_str(), L"5");
  const CPoint from = LabelPoint(L"A");
  const CPoint target = ScreenPoint(10, 7);
  Machine().OnMouseMove(from.x, from.y);
  Machine().OnLButtonDown(from.x, from.y, MK_LBUTTON);
  // The press on the label is enough to start the drag; no marker mode is entered.
  ASSERT_STREQ(Machine().GetSelectionStateName(), "drag");
  Machine().OnMouseMove(target.x, target.y);
  Machine().OnLButtonUp(target.x, target.y);
  EXPECT_STREQ(Machine().GetSelectionStateName(), "click-wait");
  EXPECT_EQ(Marker(L"A").GetCurveID(), m_curve2);

  // Delete during a drag ends it before the marker goes.
  Paint();
  const CPoint again = LabelPoint(L"A");
  Machine().OnLButtonDown(again.x, again.y, MK_LBUTTON);
  ASSERT_STREQ(Machine().GetSelectionStateName(), "drag");
  Machine().OnMouseMove(target.x + 30, target.y + 30);
  // 0x2E is the virtual key code of Delete.
  Machine().OnKeyDown(0x2E, 0);
  EXPECT_STREQ(Machine().GetSelectionStateName(), "click-wait");
  EXPECT_TRUE(MarkerNames().empty());
}

TEST_F(MarkerDragTest, AMarkerDeletedByTheHostDuringItsDragEndsTheDrag) {
  AddMarker(L"A", (CurveName(m_curve1) + L" : Cartesian").c_str(), L"5");
  const CPoint from = LabelPoint(L"A");
  Machine().OnLButtonDown(from.x, from.y, MK_LBUTTON);
  ASSERT_STREQ(Machine().GetSelectionStateName(), "drag");
  Machine().OnMouseMove(from.x + 40, from.y + 40);
  AString error;
  // Goes straight to the manager, past the state machine, as a host's own call would.
  ASSERT_EQ(DataMgr().GetMarkerMgrForEdit().ClearAllMarkers(error), 0);
  EXPECT_STREQ(Machine().GetSelectionStateName(), "click-wait");
  // The user still holds the button when the marker goes, so a late release has to be harmless.
  Machine().OnLButtonUp(from.x + 40, from.y + 40);
  EXPECT_TRUE(MarkerNames().empty());
}

}  // namespace
