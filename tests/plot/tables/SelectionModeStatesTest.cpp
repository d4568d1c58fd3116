// The selection mode's states that take over a press, on a plot view with a window: moving and
// resizing by tracked rectangles, the click of a press that moved nothing, drags with the mouse
// capture, reflected hits, and what Delete, Escape and other keys do meanwhile.
#include <gtest/gtest.h>

#include <iterator>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CurveBuildTestSource.h"
#include "FakePlotKind.h"
#include "PlotTestFixture.h"
#include "TableTestSupport.h"
#include "interaction/SelectionMode.h"
#include "kxcore/diag/AssertSink.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/wnd/CWnd.h"
#include "plot/BaseProbeReflectionHit.h"
#include "plot/BasicUIFSM.h"
#include "plot/IDraggable.h"
#include "plot/ISelectionManager.h"
#include "plot/ISourceDrawingMapper.h"
#include "plot/PlotDoc.h"
#include "probes/IRectDrawingManipulator.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"
#include "support/samplekind/SampleDrawing.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "tables/CProbeCellHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeGridLineHit.h"
#include "tables/CProbeRowNumHit.h"
#include "tables/CTableHeaderCell.h"
#include "tables/ProbeLegendCurveHit.h"
#include "win32/Win32State.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"

namespace {

constexpr int kStatesKind = 1;
// Virtual-key code of Ctrl for SetKeyDown. The simulated key stays down until it is set up again,
// so tests may leave it held and TearDown releases it.
constexpr UINT kCtrl = 0x11;

// The selection as the states change it, one line a call.
class StateSelection : public ISelectionManager {
 public:
  // Reports an empty selection whatever the log holds, so each press in these tests starts from an
  // item that counts as not selected.
  unsigned GetCurrentSelection(std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    return 0;
  }
  bool IsDrawingSelected(const IPlotDrawing&) const override { return false; }
  bool IsAnyDrawingSelected(const IPlotDataSource&) const override { return false; }
  bool IsAnyCurveSelected() const override { return false; }
  bool IsYAxisSelected(CartesianAxisType) const override { return false; }
  bool IsAnyYAxisSelected() const override { return false; }
  void ClearSelectionList() override { m_calls.push_back("clear"); }
  void RemoveAllCurvesFromSelection() override {}
  void MouseDownOnEmptyArea(bool) override {}
  void RemoveFromSelection(const std::list<const IPlotDrawing*>&) override {}
  // Both overloads log in the same form: a list of one drawing with add set gives "select 1 add",
  // just as the single-drawing overload does. A test that expects this text does not tell which
  // overload was called.
  bool SetSelection(const std::list<const IPlotDrawing*>& drawings, bool add) override {
    m_calls.push_back("select " + std::to_string(drawings.size()) + (add ? " add" : ""));
    return true;
  }
  bool SetSelection(const IPlotDrawing&, bool add) override {
    m_calls.push_back(add ? "select 1 add" : "select 1");
    return true;
  }
  void HandleSelectionDoubleClick() override {}
  void OnSelectionChanged() override {}

  std::vector<std::string> m_calls;
};

// Every source id but the ones the test names has the one drawing the test gives.
class OneDrawingMapper : public ISourceDrawingMapper {
 public:
  explicit OneDrawingMapper(const IPlotDrawing* drawing) : m_drawing(drawing) {}
  unsigned GetAllDrawings(DrawingMap&) const override { return 0; }
  // An id in m_without yields an empty list and 0. With m_without = {55}, id 55 has no drawing
  // while 56 has one. The clear comes first so that a caller's old entries never survive the
  // lookup.
  unsigned GetDrawings(long id, std::list<const IPlotDrawing*>& out) const override {
    out.clear();
    if (m_without.count(id)) return 0;
    out.assign(1, m_drawing);
    return 1;
  }
  std::set<long> m_without;
  unsigned GetDrawingsForEdit(long, std::list<IPlotDrawing*>&) override { return 0; }
  unsigned GetAllVisibleDrawings(DrawingMap&, const IPlotRefreshContext&) const override {
    return 0;
  }

 private:
  const IPlotDrawing* m_drawing;
};

// An item's rectangle in logical units with pixel margins; it records the rectangles stored.
class RecordingManipulator : public IRectDrawingManipulator {
 public:
  // Hands out m_rect, which SetRect leaves untouched. A stored move therefore does not shift the
  // item, and every pass of a test's loop starts from the same rectangle.
  void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
               IDraw3DDevice*, IPlotRefreshContext*) override {
    out = m_rect;
    position = RectPositionConstraints(false, 0, 0, 0, 0);
    size = m_size;
  }
  void SetRect(IPlotRefreshContext*, IDraw3DDevice*, const RECT& rect, bool positionChanged,
               bool sizeChanged) override {
    m_stored.push_back(CRect(rect));
    m_flags.push_back({positionChanged, sizeChanged});
  }

  // On this view 25 logical units make one pixel across (10000 for 400), and 10000 units span the
  // 300 pixels down. So 2500 is x 100 but y 75.
  RECT m_rect{2500, 2500, 5000, 5000};  // 100, 75 to 200, 150 on the 400 x 300 view
  RectSizeConstraints m_size;
  std::vector<CRect> m_stored;
  std::vector<std::pair<bool, bool>> m_flags;
};

// A drag that records its calls ("begin 10 20", "drag 11 21", "end 11 21 cancel").
class RecordingDraggable : public IDraggable {
 public:
  // Keeps a reference to the test's vector, which must outlive the drag because the destructor
  // still writes to it.
  explicit RecordingDraggable(std::vector<std::string>& calls) : m_calls(calls) {}
  // Logging the destruction lets a test see that the state has let go of the drag it was given,
  // and at which point among the other calls.
  ~RecordingDraggable() override { m_calls.push_back("deleted"); }
  int GetCursorCode() const override { return 10; }
  void BeginDrag(int x, int y, IPlotRefreshContext*) override { Log("begin", x, y); }
  void Drag(int x, int y, IPlotRefreshContext*, IPlotSnapEngine*) override { Log("drag", x, y); }
  // The cancel flag goes into the first word, so a cancelled drag reads "end-cancel 30 25" and a
  // completed one "end 30 25".
  void EndDrag(int x, int y, IPlotRefreshContext*, bool cancel) override {
    Log(cancel ? "end-cancel" : "end", x, y);
  }

 private:
  void Log(const char* what, int x, int y) {
    m_calls.push_back(std::string(what) + " " + std::to_string(x) + " " + std::to_string(y));
  }
  std::vector<std::string>& m_calls;
};

// A hit that takes its own mouse events; it records them under its name.
class RecordingReflection : public BaseProbeReflectionHit {
 public:
  RecordingReflection(std::string name, std::vector<std::string>& calls)
      : m_name(std::move(name)), m_calls(&calls) {}
  // A copy carries the name and the pointer to the same vector, so events reach the test's log
  // whichever copy receives them.
  std::unique_ptr<IPlotProbeHit> Clone() const override {
    return std::make_unique<RecordingReflection>(*this);
  }
  bool GetCursorCode(int& cursor) const override {
    cursor = 8;
    return true;
  }
  void OnButtonDown(int, int, unsigned, IPlotRefreshContext&) override { Log("down"); }
  void OnMouseMove(int, int, IPlotRefreshContext&) override { Log("move"); }
  void OnButtonUp(int, int, IPlotRefreshContext&) override { Log("up"); }
  void OnDoubleClick(int, int, IPlotRefreshContext&) override { Log("double"); }

 private:
  void Log(const char* what) { m_calls->push_back(m_name + " " + what); }
  std::string m_name;
  std::vector<std::string>* m_calls;
};

// Drives the selection mode as the program would: a Set...State call arms a state with a hit, then
// OnLButtonDown starts it. For tracked moves and resizes that call returns only when the track is
// over, so the mouse messages have to be queued with Post beforehand. Drags and reflected hits
// instead get their later events through direct calls on the FSM.
class SelectionModeStatesTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    m_kind = std::make_unique<ScopedSamplePlotKind>(kStatesKind);
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), kStatesKind, "P", nullptr, &size));
    m_view = dynamic_cast<SamplePlotView*>(m_doc->GetViews().front());
    // A fatal failure here skips the rest of SetUp and the test body, but TearDown still runs. It
    // copes, since resetting an empty pointer does nothing.
    ASSERT_NE(m_view, nullptr);
    m_drawing =
        std::make_unique<SampleDrawing>(3, nullptr, m_doc.get(), SampleDrawing::Kind::kLegend);
    m_mapper = std::make_unique<OneDrawingMapper>(m_drawing.get());
    m_fsm = std::make_unique<BasicUIFSM>(*m_view, m_selection, m_mapper.get(), nullptr);
  }
  void TearDown() override {
    // The FSM goes first because it refers to the view, which comes from the document. The plot
    // kind goes last, so that it is still registered while the document is taken down.
    m_fsm.reset();
    m_doc.reset();
    m_kind.reset();
    SetKeyDown(kCtrl, false);
    PlotModuleTest::TearDown();
  }
  SelectionMode& Mode() { return m_fsm->GetSelectionMode(); }
  // Queues the message instead of delivering it. The tracker's loop takes it up during the next
  // OnLButtonDown, so messages must be posted in the order the mouse would cause them, with the
  // one that ends the track last.
  void Post(UINT msg, int x, int y, WPARAM wp = 0) {
    m_view->PostMessage(msg, wp, MAKELPARAM(x, y));
  }
  // Where the mouse ends: the tracker's loop has moved it there by the time it returns.
  void CursorAt(int x, int y) {
    CPoint p(x, y);
    m_view->ClientToScreen(&p);
    SetCursorPos(p.x, p.y);
  }
  // Takes its argument by value, converts that copy and returns it. Tests can thus state expected
  // rectangles in pixels and compare them with the logical ones the manipulator stored.
  CRect Logical(CRect pixels) {
    m_view->ScreenToLogicalRect(m_view->GetScreenDevice(), pixels);
    return pixels;
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<PlotDoc> m_doc;
  SamplePlotView* m_view = nullptr;
  std::unique_ptr<SampleDrawing> m_drawing;
  std::unique_ptr<OneDrawingMapper> m_mapper;
  StateSelection m_selection;
  std::unique_ptr<BasicUIFSM> m_fsm;
  RecordingManipulator m_manipulator;
};

}  // namespace

// --- Moving and resizing

TEST_F(SelectionModeStatesTest, AMoveStopsSixPixelsInsideTheViewExceptForAColumnHeader) {
  // The recorded rectangles are cleared on each pass, since the size check below expects exactly
  // one store per move.
  for (const bool columnHeader : {false, true}) {
    m_manipulator.m_stored.clear();
    Mode().SetMovingState(ProbeRepositionHit(&m_manipulator, nullptr, false, true, columnHeader));
    EXPECT_EQ(m_fsm->GetCursorCode(), 8);
    EXPECT_STREQ(Mode().GetCurrentStateName(), "moving");
    Post(WM_MOUSEMOVE, 900, 110);
    Post(WM_LBUTTONUP, 900, 110);
    // The press at x 150 and the end at 900 make a shift of 750, which would put the left edge at
    // 850 if nothing held it back. The y stays 110, so top and bottom keep their 75 and 150.
    CursorAt(900, 110);
    m_fsm->OnLButtonDown(150, 110, MK_LBUTTON);
    // The view is 400 pixels wide, so an ordinary item stops with its left edge at 400 - 6 = 394.
    // A column header may go on to 400. The width of 100 is kept in both cases, even though the
    // right edge then lies outside the view.
    const int left = columnHeader ? 400 : 394;
    ASSERT_EQ(m_manipulator.m_stored.size(), 1u) << columnHeader;
    EXPECT_EQ(m_manipulator.m_stored[0], Logical(CRect(left, 75, left + 100, 150)));
    EXPECT_EQ(m_manipulator.m_flags[0], std::make_pair(true, false));
    EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
  }
  EXPECT_TRUE(m_selection.m_calls.empty()) << "a move is no click";
}

TEST_F(SelectionModeStatesTest, APressThatMovesNothingClicksUnlessTheTrackWasCancelled) {
  // Source id 77 is not in the mapper's m_without, so the lookup for this legend entry finds one
  // drawing and a click can log "select 1".
  CurveBuildTestSource curve({0.0}, {0.0}, 77);
  const ProbeLegendCurveHit entry(&m_manipulator, nullptr, &curve, true);
  struct Case {
    const char* name;
    UINT ending;
    bool ctrl;
    std::vector<std::string> calls;
  };
  // Releasing the button where it was pressed counts as a click, and Ctrl turns it into an
  // addition. Escape and the right button abandon the track, so neither a click nor a store may
  // follow.
  for (const Case& c :
       {Case{"release", WM_LBUTTONUP, false, {"select 1"}},
        Case{"ctrl release", WM_LBUTTONUP, true, {"select 1 add"}},
        Case{"escape", WM_KEYDOWN, false, {}}, Case{"right button", WM_RBUTTONDOWN, false, {}}}) {
    m_selection.m_calls.clear();
    SetKeyDown(kCtrl, c.ctrl);
    Mode().SetMovingState(entry);
    // Only the key message needs a wParam, which carries the virtual-key code; the mouse messages
    // get 0.
    Post(c.ending, 150, 110, c.ending == WM_KEYDOWN ? VK_ESCAPE : 0);
    CursorAt(150, 110);
    m_fsm->OnLButtonDown(150, 110, MK_LBUTTON);
    EXPECT_EQ(m_selection.m_calls, c.calls) << c.name;
    // The stored rectangles are not cleared between cases, so this also holds for all the cases
    // before.
    EXPECT_TRUE(m_manipulator.m_stored.empty()) << c.name;
  }
}

TEST_F(SelectionModeStatesTest, AResizeKeepsItsLimitsAndStoresPositionAndSize) {
  m_manipulator.m_size.SetMaxX(3750, true);  // 150 pixels
  Mode().SetResizingState(ProbeResizeHit(&m_manipulator, nullptr, 5));
  EXPECT_EQ(m_fsm->GetCursorCode(), 10);
  Post(WM_MOUSEMOVE, 380, 110);
  Post(WM_LBUTTONUP, 380, 110);
  // Handle 5 moves the right edge from 200. The mouse goes 180 pixels to the right, which would
  // give a width of 280, but the limit of 3750 units, or 3750 / 25 = 150 pixels, stops the edge at
  // 100 + 150 = 250.
  m_fsm->OnLButtonDown(200, 110, MK_LBUTTON);
  ASSERT_EQ(m_manipulator.m_stored.size(), 1u);
  EXPECT_EQ(m_manipulator.m_stored[0], Logical(CRect(100, 75, 250, 150)));
  // A resize reports both position and size as changed, even here where the top-left corner stays
  // at 100, 75.
  EXPECT_EQ(m_manipulator.m_flags[0], std::make_pair(true, true));
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}

TEST_F(SelectionModeStatesTest, TheResizingCursorFollowsTheHandle) {
  // Indexed by handle number. The pairs 0 and 2, 1 and 3, 4 and 6, 5 and 7 share a cursor, since
  // both handles of a pair pull along the same line.
  const int expected[] = {11, 12, 11, 12, 9, 10, 9, 10};
  for (int handle = 0; handle < static_cast<int>(std::size(expected)); ++handle) {
    Mode().SetResizingState(ProbeResizeHit(&m_manipulator, nullptr, handle));
    EXPECT_EQ(m_fsm->GetCursorCode(), expected[handle]) << handle;
    // The press and its queued release finish this resize. Without them the state would still be
    // busy when the loop arms the next handle, and a second set-up while busy is reported and
    // ignored.
    Post(WM_LBUTTONUP, 10, 10);
    m_fsm->OnLButtonDown(10, 10, MK_LBUTTON);
  }
}

// A hit without manipulator or table used to leave its state current, deaf to every click.
TEST_F(SelectionModeStatesTest, AHitWithNothingToTrackReturnsToClickWait) {
  Mode().SetResizingState(ProbeResizeHit(nullptr, nullptr, 2));
  // No release is posted here: with no manipulator there is no track to end, and the press itself
  // has to bring the mode back.
  m_fsm->OnLButtonDown(10, 10, MK_LBUTTON);
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
  // The line runs from 5, 5 to 5, 50, so it is vertical and shows cursor 10; the horizontal border
  // in the row test below shows 9.
  Mode().SetDragGridLineState(CProbeGridLineHit(nullptr, 1, 5, 5, 5, 50, true, false));
  EXPECT_EQ(m_fsm->GetCursorCode(), 10);
  m_fsm->OnLButtonDown(10, 10, MK_LBUTTON);
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}

TEST_F(SelectionModeStatesTest, ASecondSetUpWhileBusyIsReportedAndKeepsTheFirstHit) {
  Mode().SetMovingState(ProbeRepositionHit(&m_manipulator, nullptr, false, true, false));
  // Differs from the first hit only in its fourth argument, so the cursor checked below tells
  // which of the two the state holds.
  Mode().SetMovingState(ProbeRepositionHit(&m_manipulator, nullptr, false, false, false));
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_EQ(m_fsm->GetCursorCode(), 8) << "the movable hit is kept";

  std::vector<std::string> calls;
  Mode().SetReflectState(RecordingReflection("first", calls));
  // Unlike the moving state, the reflect state reports the second set-up but still replaces its
  // hit. The release then reaches "second" alone, and "first" never logs an event.
  Mode().SetReflectState(RecordingReflection("second", calls));
  EXPECT_TRUE(diag::AssertSink::Has("m_pDelegate == 0"));
  m_fsm->OnLButtonUp(5, 5);
  EXPECT_EQ(calls, std::vector<std::string>{"second up"}) << "the reflect state takes the new hit";
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}

// --- Drags

TEST_F(SelectionModeStatesTest, EscapeOrAnyOtherKeyEndsADragCancelledWhereItStood) {
  for (const UINT key : {UINT{0x1B}, UINT{'A'}}) {
    // A fresh log for each key. The drag is deleted by the key press inside the same pass, while
    // this vector still exists.
    std::vector<std::string> calls;
    Mode().SetDragState(std::make_unique<RecordingDraggable>(calls));
    m_fsm->OnLButtonDown(10, 20, MK_LBUTTON);
    // The press takes the mouse capture for the view, so that moves outside its window still reach
    // the drag. Every way out of the drag has to give it back.
    EXPECT_EQ(CWnd::GetCapture(), m_view);
    EXPECT_EQ(m_fsm->GetCursorCode(), 10);
    m_fsm->OnMouseMove(30, 25);
    m_fsm->OnKeyDown(key, 0);
    // A key carries no mouse position, so the drag is cancelled at the last one it saw, 30 25, and
    // not at the press point 10 20.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin 10 20", "drag 30 25", "end-cancel 30 25",
                                               "deleted"}))
        << key;
    EXPECT_EQ(CWnd::GetCapture(), nullptr) << key;
    EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
  }
}

TEST_F(SelectionModeStatesTest, DeleteEndsADragBeforeDeletingAndWaitsForATrack) {
  std::vector<std::string> calls;
  Mode().SetDragState(std::make_unique<RecordingDraggable>(calls));
  m_fsm->OnLButtonDown(10, 20, MK_LBUTTON);
  m_fsm->OnKeyDown(0x2E, 0);
  // The mouse has not moved since the press, so the cancel falls on the press point 10 20.
  EXPECT_EQ(calls, (std::vector<std::string>{"begin 10 20", "end-cancel 10 20", "deleted"}));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);

  // A Delete that reaches the view while an item is tracked (the track still holds it).
  struct DeletableNote : SampleDrawing {
    using SampleDrawing::SampleDrawing;
    // Allows deletion, so that a note still selected at the end cannot be explained by its
    // refusing to go.
    bool CanDelete() const override { return true; }
  } note(8, nullptr, m_doc.get(), SampleDrawing::Kind::kNote);
  class DeletingManipulator : public RecordingManipulator {
   public:
    explicit DeletingManipulator(BasicUIFSM& fsm) : m_fsm(fsm) {}
    void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
                 IDraw3DDevice* device, IPlotRefreshContext* context) override {
      // The press asks for the rectangle while it sets up the track, so a Delete sent from here
      // arrives in the middle of the moving state's work, when the state still uses the note and
      // its manipulator.
      m_fsm.OnKeyDown(0x2E, 0);
      RecordingManipulator::GetRect(out, position, size, device, context);
    }
    BasicUIFSM& m_fsm;
  } deleting(*m_fsm);
  // Selected in the document itself, not in the recording selection, so that Delete would have
  // something to act on.
  m_doc->SetSelection(note, false);
  // Queued before the press so that the track ends; the release is at the press point, so nothing
  // moves.
  Post(WM_LBUTTONUP, 150, 110);
  Mode().SetMovingState(ProbeRepositionHit(&deleting, &note, false, true, false));
  m_fsm->OnLButtonDown(150, 110, MK_LBUTTON);
  EXPECT_TRUE(m_doc->IsDrawingSelected(note)) << "Delete waits until the track is over";
}

// --- The click of a press on a table that moved nothing

TEST_F(SelectionModeStatesTest, ACellWithoutDrawingsClearsTheSelectionEvenWithCtrl) {
  TestTable table(901, m_doc.get());
  m_mapper->m_without = {55};
  for (const bool ctrl : {false, true}) {
    m_selection.m_calls.clear();
    SetKeyDown(kCtrl, ctrl);
    // The null manipulator leaves nothing to track, so the press counts as a click at once and
    // needs no queued release.
    Mode().SetMovingState(CProbeCellHit(nullptr, &table, 55, false));
    m_fsm->OnLButtonDown(5, 5, MK_LBUTTON);
    EXPECT_EQ(m_selection.m_calls, std::vector<std::string>{"clear"}) << ctrl;
  }
  m_selection.m_calls.clear();
  // Source 56 is not in m_without and so has a drawing. Ctrl is still down from the loop's last
  // pass, which makes the click add instead of replace.
  Mode().SetMovingState(CProbeCellHit(nullptr, &table, 56, false));
  m_fsm->OnLButtonDown(5, 5, MK_LBUTTON);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"select 1 add"}))
      << "Ctrl still held adds the cell's drawings";
}

TEST_F(SelectionModeStatesTest, APlainTablesHeaderSelectsTheTableAndSortsOnlyWithSpace) {
  TestTable table(901, m_doc.get());
  TableColumnDescription name;
  name.m_headerLines = {AString(L"Name")};
  name.m_bSortable = true;
  name.m_columnID = 100;
  table.SetColumnDescriptions({name}, false);
  ASSERT_TRUE(table.IsWholeTableRegion());
  // Fetches the header cell anew on every call, so the state read is the one after the latest
  // click.
  const auto sort = [&] { return table.GetColumnHeaderCell(0)->GetSortState(); };
  Mode().SetMovingState(CProbeColumnHeaderHit(nullptr, &table, 0, false));
  m_fsm->OnLButtonDown(5, 5, MK_LBUTTON);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"select 1"})) << "the table itself";
  EXPECT_EQ(sort(), CTableHeaderCell::kUnsorted);

  m_selection.m_calls.clear();
  // With Space held, the same click acts on the column instead of the table. It sorts, and since
  // the column has no drawings and Ctrl is up, the selection is cleared.
  SetKeyDown(0x20, true);
  Mode().SetMovingState(CProbeColumnHeaderHit(nullptr, &table, 0, false));
  m_fsm->OnLButtonDown(5, 5, MK_LBUTTON);
  // Released here because TearDown lets go of Ctrl only.
  SetKeyDown(0x20, false);
  EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"clear"})) << "no drawings, no Ctrl";
  EXPECT_NE(sort(), CTableHeaderCell::kUnsorted) << "Space sorts";
}

// The row stands for the drawings of its first column's source, added whether or not Ctrl is
// held; the row itself toggles with Ctrl.
TEST_F(SelectionModeStatesTest, ARowNumberSelectsItsRowAndAddsItsDrawings) {
  TestTable table(901, m_doc.get());
  CurveBuildTestSource first({0.0}, {0.0}, 61);
  CurveBuildTestSource other({0.0}, {0.0}, 62);
  table.m_objects[{0, 2}] = &first;  // column 0 of row 2
  table.m_objects[{2, 0}] = &other;  // what row 0 and column 2 would have found
  // If row and column were swapped, the lookup would find source 62, which has no drawing here,
  // and the expected "select 1 add" would not appear.
  m_mapper->m_without = {62};
  for (const bool ctrl : {false, true}) {
    m_selection.m_calls.clear();
    SetKeyDown(kCtrl, ctrl);
    Mode().SetMovingState(CProbeRowNumHit(nullptr, &table, 2));
    m_fsm->OnLButtonDown(5, 5, MK_LBUTTON);
    EXPECT_EQ(m_selection.m_calls, (std::vector<std::string>{"select 1 add"})) << ctrl;
  }
  // The first pass, without Ctrl, selects row 2; the second, with Ctrl, toggles it off. An empty
  // set at the end therefore depends on both clicks.
  EXPECT_TRUE(table.GetSelectedRows().empty()) << "selected, then toggled off with Ctrl";
}

TEST_F(SelectionModeStatesTest, ADragWhosePressFoundNoWindowIsDroppedOnReleaseWithoutEnding) {
  // A view without a window has nothing to capture the mouse with, so the press cannot start the
  // drag. It needs its own FSM, as the fixture's one is bound to a real window.
  FakePlotView windowless(*m_doc);
  BasicUIFSM fsm(windowless, m_selection, nullptr, nullptr);
  std::vector<std::string> calls;
  fsm.GetSelectionMode().SetDragState(std::make_unique<RecordingDraggable>(calls));
  fsm.OnLButtonDown(10, 20, MK_LBUTTON);
  fsm.OnMouseMove(30, 25);
  fsm.OnLButtonUp(30, 25);
  // Since the drag never began, it must get no drag or end call either; the release only deletes
  // it and frees the mode.
  EXPECT_EQ(calls, std::vector<std::string>{"deleted"});
  EXPECT_STREQ(fsm.GetSelectionStateName(), "click-wait");
}

TEST_F(SelectionModeStatesTest, ARowBorderIsTrackedAndChangesNothing) {
  TestTable table(901, m_doc.get());
  // The border under row 1, in the view's bottom-up device pixels: y 200 is 100 from the top.
  Mode().SetDragGridLineState(CProbeGridLineHit(&table, 1, 20, 200, 120, 200, false, false));
  EXPECT_EQ(m_fsm->GetCursorCode(), 9);
  Post(WM_MOUSEMOVE, 60, 130);
  Post(WM_LBUTTONUP, 60, 130);
  // The press is on the border, 100 from the top in the top-down coordinates of mouse messages,
  // and the release at 130. The tracked bottom edge thus moves 30 pixels down, from 100 to 130.
  m_fsm->OnLButtonDown(60, 100, MK_LBUTTON);
  const BasicUIFSM::DragReport report = m_fsm->GetDragReport();
  EXPECT_STREQ(report.state, "grid-line");
  // Stops the test if no track took place, since the rectangle is only worth comparing after one.
  ASSERT_TRUE(report.tracked);
  EXPECT_EQ(report.rect, CRect(20, 100, 120, 130)) << "the bottom edge followed the mouse";
  EXPECT_STREQ(Mode().GetCurrentStateName(), "click-wait");
}
