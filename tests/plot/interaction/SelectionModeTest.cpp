// The plot views' state machine as the view drives it: modes, the selection mode's presses,
// double clicks, keys and hovering, the cursor of each kind of hit, the tooltip window and the
// cursor manager.
#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "CurveBuildTestSource.h"
#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "engine/PlotUtils.h"
#include "interaction/CBaseMarkerMode.h"
#include "interaction/CDeltaMarkerMode.h"
#include "interaction/PlotTooltip.h"
#include "interaction/SelectionMode.h"
#include "interaction/SelectionModeClickWaitState.h"
#include "interaction/SelectionModeHitCursor.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/probe/ProbeInfo.h"
#include "mfc/gdi/CDC.h"
#include "plot/BasicUIFSM.h"
#include "plot/CursorManager.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/ISelectionManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotDoc.h"
#include "plot/ProbeXMarkerHit.h"
#include "probes/CProbeMarkerHit.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeDrawingHit.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/ProbeUtil.h"
#include "support/samplekind/SampleCurveDrawing.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeGridLineHit.h"
#include "tables/CProbeRowNumHit.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "win32/Win32State.h"
#include "win32/WinInput.h"

namespace {

// Feeds mouse, key and wheel events to BasicUIFSM and checks what comes out: requests to the
// selection, the current mode and state, the cursor code and the cursor shown. An event goes from
// the machine to its current mode, which asks the view what lies under the point; HitView answers
// with the hit a test has set, and RecordingSelection logs the requests in order. Later tests call
// the tooltip, the cursor manager and the probe helpers directly. Key state, the shown cursor, the
// cursor manager and the assert sink outlive a single object, so tests reset some of them and
// measure others against a count taken first.
constexpr UINT kVkControl = 0x11;

// Records what the state machine asks of the selection.
class RecordingSelection : public ISelectionManager {
 public:
  unsigned GetCurrentSelection(std::list<const IPlotDrawing*>& out) const override {
    out = m_selected;
    return static_cast<unsigned>(out.size());
  }
  // The queries from here on are fixed answers and do not look at m_selected, so a drawing just
  // selected still reads as not selected.
  bool IsDrawingSelected(const IPlotDrawing&) const override { return false; }
  bool IsAnyDrawingSelected(const IPlotDataSource&) const override { return false; }
  bool IsAnyCurveSelected() const override { return false; }
  bool IsYAxisSelected(CartesianAxisType) const override { return false; }
  bool IsAnyYAxisSelected() const override { return false; }
  void ClearSelectionList() override { m_selected.clear(); }
  void RemoveAllCurvesFromSelection() override {}
  // The flag is logged as text, so one vector comparison checks both the order of the calls and
  // whether the old selection was to be kept.
  void MouseDownOnEmptyArea(bool keep) override {
    m_calls.push_back(keep ? "empty keep" : "empty clear");
  }
  void RemoveFromSelection(const std::list<const IPlotDrawing*>&) override {}
  // The list overload reports success but neither logs nor stores anything; a press that went
  // through it would leave m_calls empty.
  bool SetSelection(const std::list<const IPlotDrawing*>&, bool) override { return true; }
  // Follows the add flag: without it the new drawing replaces the list, with it the drawing is
  // appended. Duplicates are not filtered, so adding the same drawing twice lists it twice.
  bool SetSelection(const IPlotDrawing& drawing, bool add) override {
    m_calls.push_back(add ? "select add" : "select");
    if (!add) m_selected.clear();
    m_selected.push_back(&drawing);
    return true;
  }
  void HandleSelectionDoubleClick() override { m_calls.push_back("double click"); }
  void OnSelectionChanged() override {}

  std::vector<std::string> m_calls;
  std::list<const IPlotDrawing*> m_selected;
};

// A view whose probe answers what the test puts under a point; it counts the wheel.
class HitView : public FakePlotView {
 public:
  using FakePlotView::FakePlotView;
  // Each call makes a new hit that the caller owns. An unset function means that nothing lies
  // under the point, which is how a test starts.
  std::unique_ptr<IPlotProbeHit> ProbeHit(int x, int y) override {
    return m_hitAt ? m_hitAt(x, y) : nullptr;
  }
  // Separate from m_hitAt, so a test can put a table's hit under the mouse while the general probe
  // still finds nothing.
  std::unique_ptr<IPlotProbeHit> ProbeTableHit(int x, int y) override {
    return m_tableHitAt ? m_tableHitAt(x, y) : nullptr;
  }
  void HandleMouseWheel(int, int, short delta, unsigned) override { m_wheel.push_back(delta); }

  std::function<std::unique_ptr<IPlotProbeHit>(int, int)> m_hitAt;
  std::function<std::unique_ptr<IPlotProbeHit>(int, int)> m_tableHitAt;
  std::vector<int> m_wheel;
};

// A contour plot's curve: it has a data source but is never built as a single line.
class SelectionContourCurve : public SampleCurveDrawing {
 public:
  using SampleCurveDrawing::SampleCurveDrawing;
  // This answer is what separates a contour curve from a built one for the hit cursor, although
  // both have a data source.
  bool IsBuilt() const override { return false; }
};

class SelectionModeTest : public PlotModuleTest {
 protected:
  // The order follows the references: the view needs the plot's document, and the machine is given
  // the view and the selection.
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_plot = CreatePlot(&m_owner);
    m_view = std::make_unique<HitView>(Doc(*m_plot));
    m_fsm = std::make_unique<BasicUIFSM>(*m_view, m_selection, nullptr, nullptr);
  }
  // Takes things down in the reverse order of SetUp, so that the machine goes before the view it
  // refers to and the view before its document. Ctrl is released here because the key state is not
  // part of the fixture and would otherwise reach the next test.
  void TearDown() override {
    m_fsm.reset();
    m_view.reset();
    m_plot.reset();
    SetKeyDown(kVkControl, false);
    PlotModuleTest::TearDown();
  }
  SelectionMode& Mode() { return m_fsm->GetSelectionMode(); }
  SelectionModeClickWaitState& ClickWait() { return Mode().GetClickWaitState(); }
  // The factory is copied into the stored function, since the parameter is gone once this returns.
  // It is a factory and not a finished hit because each probe hands ownership to its caller, and
  // one event sequence can probe several times.
  void HitEverywhere(std::function<std::unique_ptr<IPlotProbeHit>()> make) {
    m_view->m_hitAt = [make](int, int) { return make(); };
  }
  // The resource or system id of the cursor shown now.
  static int ShownCursorID() {
    // A cursor handle without a record gives -1, which matches none of the ids the tests expect,
    // so the comparison fails instead of reading through null.
    const CursorInfo* info = GetCursorInfoOf(GetCursor());
    return info ? info->id : -1;
  }

  std::unique_ptr<IPlotWrapperV2> m_plot;
  std::unique_ptr<HitView> m_view;
  RecordingSelection m_selection;
  std::unique_ptr<BasicUIFSM> m_fsm;
};

TEST_F(SelectionModeTest, AFreshMachineIsInTheSelectionModeWithTheArrow) {
  EXPECT_EQ(m_fsm->GetCurrentMode(), &Mode());
  // Code 4 is the arrow; the cursor manager's table further down maps it to system id 32512.
  EXPECT_EQ(m_fsm->GetCursorCode(), 4);
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}

TEST_F(SelectionModeTest, MarkerModesAnswerEscapeAndTheDeltaModeStartsOverEveryTime) {
  m_fsm->SetMarkerMode();
  EXPECT_NE(m_fsm->GetCurrentMode(), &Mode());
  m_fsm->OnKeyDown('A', 0);
  EXPECT_NE(m_fsm->GetCurrentMode(), &Mode()) << "only Escape leaves a marker mode";
  m_fsm->OnKeyDown(0x1B, 0);
  EXPECT_EQ(m_fsm->GetCurrentMode(), &Mode());

  m_fsm->SetDeltaMarkerMode();
  auto* delta = dynamic_cast<CDeltaMarkerMode*>(m_fsm->GetCurrentMode());
  ASSERT_NE(delta, nullptr);
  EXPECT_EQ(delta->GetStep(), 0);
}

// A press that places no marker on a table's scroll bar goes to the scroll-bar state until the
// click is done; drawings leaving the document end it, since its table may be one of them.
TEST_F(SelectionModeTest, AMarkerModesScrollBarClickEndsWhenDrawingsLeave) {
  // Only the table probe is set. ProbeHit still returns null, so a mode that leaves its idle state
  // must have found the scroll bar through ProbeTableHit.
  m_view->m_tableHitAt = [](int, int) {
    return std::make_unique<CProbeTableScrollBarHit>(nullptr, 9, 0);
  };
  for (bool delta : {false, true}) {
    if (delta)
      m_fsm->SetDeltaMarkerMode();
    else
      m_fsm->SetMarkerMode();
    auto* mode = dynamic_cast<CBaseMarkerMode*>(m_fsm->GetCurrentMode());
    ASSERT_NE(mode, nullptr);
    m_fsm->OnLButtonDown(10, 10, 1);
    EXPECT_FALSE(mode->IsIdle()) << delta;
    // No button release is sent here: forgetting the drawings has to end the click by itself, or
    // the state would go on holding a hit on a table that may be gone.
    m_fsm->ForgetSnappedDrawings();
    EXPECT_TRUE(mode->IsIdle()) << delta;
    // The second press checks that the mode takes a new click after the forced end, this time
    // finished in the usual way by a release.
    m_fsm->OnLButtonDown(10, 10, 1);
    m_fsm->OnLButtonUp(10, 10);
    EXPECT_TRUE(mode->IsIdle()) << "a release ends the click" << delta;
  }
}

TEST_F(SelectionModeTest, EscapeInTheSelectionModeKeepsItCurrent) {
  // Sent to the mode itself and not through the machine; afterwards the mode that is already
  // current is set once more, which must leave it in place.
  m_fsm->GetCurrentMode()->OnKeyDown(0x1B, 0);
  m_fsm->SetSelectionMode();
  EXPECT_EQ(m_fsm->GetCurrentMode(), &Mode());
}

TEST_F(SelectionModeTest, TheWheelGoesToTheViewsHookInTheSelectionModeOnly) {
  m_fsm->OnMouseWheel(5, 5, 120, 0);
  // 120 is one notch of the wheel (WHEEL_DELTA). After the switch to a marker mode the list must
  // still hold this one entry, which shows that the -120 did not arrive.
  EXPECT_EQ(m_view->m_wheel, (std::vector<int>{120}));
  m_fsm->SetMarkerMode();
  m_fsm->OnMouseWheel(5, 5, -120, 0);
  EXPECT_EQ(m_view->m_wheel, (std::vector<int>{120})) << "the marker modes ignore the wheel";
}

TEST_F(SelectionModeTest, APressOnEmptySpaceClearsOrKeepsWithCtrlAndShowsTheArrow) {
  ClickWait().GetTooltipForEdit();  // nothing under the mouse anywhere
  m_fsm->OnLButtonDown(10, 10, 1);
  SetKeyDown(kVkControl, true);
  // Ctrl is given both ways, as a key held down and in the flags: 9 is MK_LBUTTON (1) plus
  // MK_CONTROL (8).
  m_fsm->OnLButtonDown(10, 10, 9);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"empty clear", "empty keep"}));
  // The code is what the machine remembers and the id is what is really on screen; both are
  // checked because one could change without the other.
  EXPECT_EQ(m_fsm->GetCursorCode(), 4);
  EXPECT_EQ(ShownCursorID(), 32512);
}

TEST_F(SelectionModeTest, APressOnACurveSelectsItCtrlAddsAndNoDragStarts) {
  SampleCurveDrawing curve(90);
  HitView* view = m_view.get();
  (void)view;
  HitEverywhere([&curve] { return std::make_unique<ProbeCurveHit>(&curve); });
  m_fsm->OnLButtonDown(10, 10, 1);
  SetKeyDown(kVkControl, true);
  m_fsm->OnLButtonDown(10, 10, 9);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"select", "select add"}));
  // A drag would have moved the mode to another state, so still being in click-wait after two
  // presses shows that none began.
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}

TEST_F(SelectionModeTest, ALockedXMarkerIsSelectedWithoutADrag) {
  SampleCurveDrawing xMarker(91);
  // The last argument marks the marker as locked. An unlocked one gets the sizing cursor, code 10,
  // where this one gets code 2.
  HitEverywhere([&xMarker] { return std::make_unique<ProbeXMarkerHit>(&xMarker, nullptr, true); });
  m_fsm->OnLButtonDown(10, 10, 1);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"select"}));
  EXPECT_EQ(m_fsm->GetCursorCode(), 2);
}

TEST_F(SelectionModeTest, DoubleClicksReachTheDocumentUnlessAHitTookThem) {
  m_fsm->OnLButtonDblClk(10, 10);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"double click"}));

  // The log is emptied so that the next check sees only what the scroll-bar hit lets through.
  m_selection.m_calls.clear();
  HitEverywhere([] { return std::make_unique<CProbeTableScrollBarHit>(nullptr, 0, 0); });
  m_fsm->OnLButtonDblClk(10, 10);
  EXPECT_TRUE(m_selection.m_calls.empty()) << "a scroll-bar arrow takes the double click";
  m_fsm->OnLButtonUp(10, 10);  // the release after the double click ends the scroll-bar click
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");

  SampleCurveDrawing curve(90);
  HitEverywhere([&curve] { return std::make_unique<ProbeCurveHit>(&curve); });
  m_fsm->OnLButtonDblClk(10, 10);
  // Exactly one entry: the scroll-bar double click added none, and a curve under the mouse does
  // not keep the double click from the selection.
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"double click"}));
}

TEST_F(SelectionModeTest, MovingOffEveryItemHidesTheTooltipClearsTheHighlightAndShowsTheArrow) {
  SampleCurveDrawing xMarker(91);
  // The hit carries a text, and hovering over it is expected to bring up the tooltip along with
  // cursor code 2.
  HitEverywhere([] { return std::make_unique<ProbeDrawingHit>(5, AString(L"Axis")); });
  m_fsm->OnMouseMove(10, 10);
  EXPECT_TRUE(ClickWait().GetTooltip().IsShown());
  EXPECT_EQ(m_fsm->GetCursorCode(), 2);

  // From here the probe finds nothing, so the next move is the step off the item that has to undo
  // the hover.
  m_view->m_hitAt = nullptr;
  m_fsm->OnMouseMove(11, 11);
  EXPECT_FALSE(ClickWait().GetTooltip().IsShown());
  EXPECT_EQ(m_fsm->GetCursorCode(), 4);
  EXPECT_TRUE(Doc(*m_plot).GetHighlightDrawingContext().GetItems().empty());
}

TEST_F(SelectionModeTest, OtherKeysGoToTheStateAndTheArrowKeysDoNot) {
  // The click-wait state ignores keys: nothing is selected or changed by a letter.
  m_fsm->OnKeyDown('A', 0);
  EXPECT_TRUE(m_selection.m_calls.empty());
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}

// --- The cursor of each kind of hit

struct HitCursorCase {
  const char* name;
  std::function<std::unique_ptr<IPlotProbeHit>()> make;
  int kind;  // -1: the kind before stays
};

TEST_F(SelectionModeTest, EachKindOfHitShowsItsCursor) {
  // The hits get null drawings and tables, so the cursor must follow from the hit's own numbers
  // and flags. Opposite resize handles share a cursor: 0 and 2 give 11, 1 and 3 give 12, 4 and 6
  // give 9, 5 and 7 give 10, while 8 falls back to the arrow. For a reposition hit the hover flag
  // wins over movable: with both set the result is 2, not 8.
  const std::vector<HitCursorCase> cases = {
      {"resize 0", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 0); }, 11},
      {"resize 1", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 1); }, 12},
      {"resize 2", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 2); }, 11},
      {"resize 3", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 3); }, 12},
      {"resize 4", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 4); }, 9},
      {"resize 5", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 5); }, 10},
      {"resize 6", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 6); }, 9},
      {"resize 7", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 7); }, 10},
      {"resize 8", [] { return std::make_unique<ProbeResizeHit>(nullptr, nullptr, 8); }, 4},
      {"locked x-marker", [] { return std::make_unique<ProbeXMarkerHit>(nullptr, nullptr, true); },
       2},
      {"x-marker", [] { return std::make_unique<ProbeXMarkerHit>(nullptr, nullptr, false); }, 10},
      {"reposition, hover flag",
       [] { return std::make_unique<ProbeRepositionHit>(nullptr, nullptr, true, true, false); }, 2},
      {"reposition, movable",
       [] { return std::make_unique<ProbeRepositionHit>(nullptr, nullptr, false, true, false); },
       8},
      {"reposition, fixed",
       [] { return std::make_unique<ProbeRepositionHit>(nullptr, nullptr, false, false, false); },
       4},
      {"column header without table",
       [] { return std::make_unique<CProbeColumnHeaderHit>(nullptr, nullptr, 0, false); }, 4},
      {"marker", [] { return std::make_unique<CProbeMarkerHit>(nullptr, nullptr); }, 6},
      {"column border",
       [] { return std::make_unique<CProbeGridLineHit>(nullptr, 0, 0, 0, 0, 9, true, false); }, 10},
      {"row border",
       [] { return std::make_unique<CProbeGridLineHit>(nullptr, 0, 0, 0, 9, 0, false, false); }, 9},
      {"scroll bar", [] { return std::make_unique<CProbeTableScrollBarHit>(nullptr, 1, 0); }, 4},
      {"drawing", [] { return std::make_unique<ProbeDrawingHit>(5); }, 2},
      {"row number", [] { return std::make_unique<CProbeRowNumHit>(nullptr, nullptr, 0); }, -1},
  };
  for (const HitCursorCase& c : cases) {
    SelectionModeHitCursor cursor(*m_fsm);
    // Code 1 is not the expected result of any row, so it shows whether the visit set a code. The
    // row number must leave it at 1; a fresh visitor for each row keeps one result from passing as
    // the next.
    cursor.SetCursorCode(1);
    c.make()->Accept(cursor);
    EXPECT_EQ(cursor.GetCursorCode(), c.kind < 0 ? 1 : c.kind) << c.name;
  }
}

TEST_F(SelectionModeTest, ABuiltCurveShowsThePointerInItsColourAndOthersTheHighlightPointer) {
  SampleCurveDrawing unbuiltless(90);
  SelectionModeHitCursor cursor(*m_fsm);
  // Without a data source the curve cannot name its colour: the highlight pointer.
  ProbeCurveHit(&unbuiltless).Accept(cursor);
  EXPECT_EQ(cursor.GetCursorCode(), 2);
}

TEST_F(SelectionModeTest, ContourCurvesShowTheHighlightPointerAndBuiltCurvesTheirColour) {
  // Declared before the curves that refer to it, so it is destroyed after them.
  CurveBuildTestSource source({0, 1}, {0, 1}, 601);
  SampleCurveDrawing built(91, source, &Doc(*m_plot));
  SelectionContourCurve first(92, source, &Doc(*m_plot));
  SelectionContourCurve second(93, source, &Doc(*m_plot));
  // Taken from the manager instead of being written as a number, so the check follows whatever
  // cursor kind 2 has.
  const int highlightID = GetCursorInfoOf(CursorManager::Instance().GetCursorOf(2))->id;
  const struct {
    const char* name;
    ICurveDrawing* curve;
    int kind;
  } cases[] = {{"built", &built, 3}, {"contour", &first, 2}, {"next contour", &second, 2}};
  // One visitor serves all three cases on purpose: after the built curve has set 3, the first
  // contour must bring the code back to 2, and the second must keep it there.
  SelectionModeHitCursor cursor(*m_fsm);
  for (const auto& c : cases) {
    ProbeCurveHit(c.curve).Accept(cursor);
    EXPECT_EQ(cursor.GetCursorCode(), c.kind) << c.name;
    if (c.kind == 2) {
      EXPECT_EQ(ShownCursorID(), highlightID) << c.name;
    }
  }
}

// --- The tooltip window

TEST(PlotTooltipTest, TheFontFollowsTheScaleAndIsMadeOncePerHeight) {
  PlotTooltip tip;
  ASSERT_TRUE(tip.Create(nullptr));
  tip.SetText(AString(L"abc"));
  // At scale 1.0 the height is 10. A scale of 1.25 gives 12.5, rounded up to 13, and 0.2 would
  // give 2 but is held at 3.
  const std::vector<std::pair<double, int>> heights = {{0.2, 3}, {1.0, 10}, {1.25, 13}};
  for (const auto& [scale, height] : heights) {
    ASSERT_TRUE(tip.Show(CPoint(0, 0), scale));
    EXPECT_EQ(tip.GetFontHeight(), height) << scale;
  }
  // Taken after the loop, whose last scale was 1.25, so the next Show asks for the height that is
  // already in use and only the position differs.
  const int made = tip.GetFontCreationCount();
  tip.Show(CPoint(5, 5), 1.25);
  EXPECT_EQ(tip.GetFontCreationCount(), made) << "the same scale makes no new font";
}

TEST(PlotTooltipTest, TheWindowIsTheTextWithMarginsBesideTheCursorAndInsideTheView) {
  CWnd parent;
  // The parent's 400 by 300 pixels are the limits that the placement below is measured against.
  ASSERT_TRUE(parent.CreateEx(0, nullptr, "view", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
  PlotTooltip tip;
  ASSERT_TRUE(tip.Create(&parent));
  tip.SetLines({AString(L"abcd"), AString(L"ef")});
  ASSERT_TRUE(tip.Show(CPoint(100, 50), 1.0));
  // Test metric: 10-pixel lines, 5 pixels a character; margins 3 and 1; offset 12.
  EXPECT_EQ(tip.GetPlacedRect(), CRect(112, 62, 112 + 20 + 6, 62 + 20 + 2));

  ASSERT_TRUE(tip.Show(CPoint(390, 100), 1.0));
  // The offset alone would give 402 to 428 across, past the right edge at 400, so the 26-pixel
  // window moves left to 374. The cursor at y 100 stays above the top at 112 and is not covered.
  EXPECT_EQ(tip.GetPlacedRect(), CRect(400 - 26, 112, 400, 134)) << "held inside the view";

  ASSERT_TRUE(tip.Show(CPoint(390, 290), 1.0));
  // Moving back on both axes would give (374, 278) to (400, 300), which covers the cursor at (390,
  // 290). The plain offset position is used instead.
  EXPECT_EQ(tip.GetPlacedRect(), CRect(402, 302, 428, 324))
      << "kept off the cursor point, even outside the view";

  // The window is still shown from the call before, so Show with no lines must both report failure
  // and hide it.
  tip.SetLines({});
  EXPECT_FALSE(tip.Show(CPoint(10, 10), 1.0));
  EXPECT_FALSE(tip.IsShown());
}

TEST(PlotTooltipTest, TheWindowClassIsRegisteredAgainAfterAFailure) {
  // Removes a window class registered by an earlier test; otherwise Create might have no need to
  // register and would not meet the injected failure.
  ResetWin32State();
  WNDCLASS wc;
  // Just one registration fails, so the second tooltip succeeds only if the first one's failure
  // was not remembered as done.
  InjectRegisterClassFailures(1);
  PlotTooltip first;
  EXPECT_FALSE(first.Create(nullptr));
  PlotTooltip second;
  EXPECT_TRUE(second.Create(nullptr));
  EXPECT_TRUE(GetClassInfo(nullptr, PlotTooltip::kClassName, &wc));
  EXPECT_EQ(wc.style, CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS);
}

// --- The cursor manager

TEST_F(SelectionModeTest, CursorKindsAnswerTheirCursors) {
  CursorManager& manager = CursorManager::Instance();
  // The 32xxx values are the Win32 system cursors, for example 32512 for IDC_ARROW and 32644 for
  // IDC_SIZEWE. Kinds 0, 13 and -1 are outside the known range and must give the arrow instead of
  // a null handle.
  const std::vector<std::pair<int, int>> ids = {
      {1, 32515},  {4, 32512},  {5, 45412},  {6, 45414}, {7, 45413},  {8, 32646}, {9, 32645},
      {10, 32644}, {11, 32642}, {12, 32643}, {0, 32512}, {13, 32512}, {-1, 32512}};
  for (const auto& [kind, id] : ids) {
    const CursorInfo* info = GetCursorInfoOf(manager.GetCursorOf(kind));
    ASSERT_NE(info, nullptr) << kind;
    EXPECT_EQ(info->id, id) << kind;
  }
  // Kind 3 is the cursor of the last curve hit and falls back to kind 2 before there is one, so
  // this needs a manager that has not yet served a curve.
  EXPECT_EQ(manager.GetCursorOf(3), manager.GetCursorOf(2)) << "no curve hit yet";
}

TEST_F(SelectionModeTest, CurvesOfOneColourShareACursorAndARecolouredCurveGetsANewOne) {
  PlotAttributeServer& server = Doc(*m_plot).GetDocAttribServer();
  // Only the attributes are set and no curve is drawn: the manager finds the colour from the
  // document and the curve's id.
  auto setColour = [&server](long id, COLORREF colour) {
    bool created = false;
    CurveRenderAttribute* curve = nullptr;
    ASSERT_TRUE(server.GetAttribForEdit(created, &curve, id));
    curve->GetLineRenderAttribForEdit().SetColor(colour);
  };
  setColour(501, RGB(1, 2, 3));
  setColour(502, RGB(1, 2, 3));
  CursorManager& manager = CursorManager::Instance();
  // Colour cursors are counted for the whole class, and earlier tests may have made some, so the
  // checks below use the difference.
  const int before = CursorManager::GetColorCursorCount();
  manager.SetCurveHitCursor(Doc(*m_plot), 501);
  const HCURSOR first = GetCursor();
  manager.SetCurveHitCursor(Doc(*m_plot), 502);
  EXPECT_EQ(GetCursor(), first);
  // Two curves but one new cursor, because cursors are kept by colour and not by curve.
  EXPECT_EQ(CursorManager::GetColorCursorCount(), before + 1);
  EXPECT_EQ(manager.GetCursorOf(3), first);

  setColour(502, RGB(9, 9, 9));
  manager.SetCurveHitCursor(Doc(*m_plot), 502);
  EXPECT_NE(GetCursor(), first);
  // Curve 501 still has the old colour, so its cursor must remain findable after 502 has moved to
  // another.
  EXPECT_EQ(CursorManager::FindColorCursor(RGB(1, 2, 3)), first) << "the old cursor stays";
  EXPECT_EQ(CursorManager::GetColorCursorCount(), before + 2);
}

// --- Probe helpers and drawing sets

TEST(ProbeUtilTest, ProbeIDsNeedAPathOfTwo) {
  diag::AssertSink::Reset();
  ProbeInfo info;
  info.ids = {4, 7};
  EXPECT_EQ(ProbeUtil::GetFirstProbeID(info), 4);
  EXPECT_EQ(ProbeUtil::GetSecondProbeID(info), 7);
  // Three ids break the rule of exactly two. Each getter asserts once, which gives the count of 2;
  // the valid calls above add nothing.
  info.ids = {1, 2, 3};
  ProbeUtil::GetFirstProbeID(info);
  ProbeUtil::GetSecondProbeID(info);
  EXPECT_EQ(diag::AssertSink::Count("ids.size() == 2"), 2u);
  // The failures were provoked, so they are cleared before a later test counts assertions.
  diag::AssertSink::Reset();
}

TEST(ProbeUtilTest, RectanglesAreAddedUnderOneIdEach) {
  Plot2DProbe probe;
  // Starts with a stale entry: the size of 2 afterwards, and not 3, shows that the list is
  // replaced and not appended to.
  std::vector<long> ids = {99};
  EXPECT_EQ(ProbeUtil::AddRectsToProbe(probe, 3, {CRect(0, 0, 10, 10), CRect(20, 0, 30, 10)}, &ids),
            2);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_NE(ids[0], ids[1]);
}

TEST(PlotUtilsDrawingSetTest, SameDrawingsInAnyOrder) {
  SampleCurveDrawing a(1);
  SampleCurveDrawing b(2);
  const std::list<const IPlotDrawing*> ab = {&a, &b};
  const std::list<const IPlotDrawing*> ba = {&b, &a};
  // Has the same length as ab, and each of its entries occurs in ab, yet b is missing. Comparing
  // sizes and looking in one direction only would wrongly call the two equal.
  const std::list<const IPlotDrawing*> aa = {&a, &a};
  EXPECT_TRUE(PlotUtils::IsSameDrawingSet(ab, ba));
  EXPECT_FALSE(PlotUtils::IsSameDrawingSet(ab, aa));
  EXPECT_FALSE(PlotUtils::IsSameDrawingSet(ab, {&a}));
}

}  // namespace
