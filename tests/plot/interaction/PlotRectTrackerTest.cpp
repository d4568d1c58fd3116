// The module's rectangle trackers: the cancelled flag, size limits by handle, position limits of
// a move, the checks of their set-up, and the grid-line tracker's zero width.
#include <gtest/gtest.h>

#include <memory>

#include "PlotTestFixture.h"
#include "interaction/CGridResizeTracker.h"
#include "interaction/CRectTracker2.h"
#include "interaction/PlotRectTracker.h"
#include "kxcore/diag/AssertSink.h"
#include "mfc/gdi/CBrush.h"
#include "mfc/wnd/CWnd.h"
#include "plot/PlotDoc.h"
#include "support/samplekind/SamplePlotView.h"
#include "support/samplekind/ScopedSamplePlotKind.h"
#include "win32/WinInput.h"
#include "win32/WinMessages.h"
#include "win32/WinWindow.h"

namespace {

constexpr int kTrackerKind = 1;

// Fixture with a sample view of 400 by 300 pixels in a real document. Tests queue mouse messages
// with Post and then start a tracker, which reads them in its own loop.
class PlotRectTrackerTest : public PlotModuleTest {
 protected:
  void SetUp() override {
    PlotModuleTest::SetUp();
    // The sample kind must be registered before InitPlot looks it up, and it has to outlast the
    // document, so TearDown releases the two in reverse order.
    m_kind = std::make_unique<ScopedSamplePlotKind>(kTrackerKind);
    m_doc = std::make_unique<PlotDoc>(&m_owner, &m_viewDefaults, &m_customizer);
    const CRect size(0, 0, 400, 300);
    ASSERT_TRUE(m_doc->InitPlot(&Parent(), kTrackerKind, "P", nullptr, &size));
    m_view = dynamic_cast<SamplePlotView*>(m_doc->GetViews().front());
    ASSERT_NE(m_view, nullptr);
  }
  void TearDown() override {
    m_doc.reset();
    m_kind.reset();
    PlotModuleTest::TearDown();
  }
  // Must be called before Track or TrackHandle: these return when an ending message arrives, so
  // the whole gesture, its end included, has to be waiting in the queue.
  void Post(UINT msg, int x, int y, WPARAM wp = 0) {
    m_view->PostMessage(msg, wp, MAKELPARAM(x, y));
  }
  // Pixel limits on a resize tracker of the rectangle.
  void Limit(PlotRectTracker& tracker, const RectSizeConstraints& size) {
    tracker.SetPositionConstraints(PlotRectTracker::kResize, tracker.m_rect.left,
                                   tracker.m_rect.top, tracker.m_rect.right, tracker.m_rect.bottom,
                                   *m_view, nullptr, RectPositionConstraints(false, 0, 0, 0, 0),
                                   m_view);
    tracker.SetSizeConstraints(tracker.m_rect, nullptr, *m_view, size, m_view);
  }

  std::unique_ptr<ScopedSamplePlotKind> m_kind;
  std::unique_ptr<PlotDoc> m_doc;
  SamplePlotView* m_view = nullptr;
};

}  // namespace

TEST_F(PlotRectTrackerTest, EscapeOrTheRightButtonCancelAndKeepTheRectangle) {
  struct Case {
    UINT ending;
    WPARAM key;
    bool changed, cancelled;
  };
  for (const Case c : {Case{WM_KEYDOWN, VK_ESCAPE, false, true},
                       Case{WM_RBUTTONDOWN, 0, false, true}, Case{WM_LBUTTONUP, 0, true, false}}) {
    CRectTracker2 tracker(CRect(100, 100, 200, 180), CRectTracker::solidLine);
    // Starts with the opposite of the expected value, so a tracker that left the flag alone would
    // fail.
    tracker.m_bCancelled = !c.cancelled;  // a track sets it afresh
    // The mouse goes from (150, 140) to (170, 160), so a completed move shifts the rectangle by 20
    // both ways, from (100, 100) to (120, 120).
    Post(WM_MOUSEMOVE, 170, 160);
    Post(c.ending, 170, 160, c.key);
    EXPECT_EQ(tracker.Track(m_view, CPoint(150, 140)) == TRUE, c.changed) << c.ending;
    EXPECT_EQ(tracker.m_bCancelled, c.cancelled) << c.ending;
    EXPECT_EQ(tracker.m_rect, c.changed ? CRect(120, 120, 220, 200) : CRect(100, 100, 200, 180));
    // However it ends, tracking gives up the mouse capture.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
  }
  EXPECT_EQ(CRectTracker2::GetSharedHandleSize(), 4);
  EXPECT_NE(CRectTracker2::GetHatchBrush().m_pattern, nullptr);
}

TEST_F(PlotRectTrackerTest, TopAndBottomHandlesKeepTheHeightWithinItsLimits) {
  RectSizeConstraints size;
  size.SetMinY(50, false);
  size.SetMaxY(120, false);
  struct Case {
    int handle, toY;
    CRect expected;
  };
  // The rectangle is 80 high; each handle is dragged to make it 20 or 300 high.
  for (const Case c :
       {Case{4, 160, CRect(100, 130, 200, 180)}, Case{4, -100, CRect(100, 60, 200, 180)},
        Case{6, 120, CRect(100, 100, 200, 150)}, Case{6, 400, CRect(100, 100, 200, 220)}}) {
    // The edge opposite to the handle stays. Handle 4 moves the top: at 160 the height would be
    // 20, so it stops at 180 - 50 = 130, and towards -100 it stops at 180 - 120 = 60. Handle 6
    // moves the bottom, which stops at 100 + 50 = 150 or 100 + 120 = 220.
    PlotRectTracker tracker(CRect(100, 100, 200, 180), 5);
    Limit(tracker, size);
    // The drag starts on the handle's own edge, so the edge travels exactly as far as the mouse.
    const int fromY = c.handle == 4 ? 100 : 180;
    Post(WM_MOUSEMOVE, 150, c.toY);
    Post(WM_LBUTTONUP, 150, c.toY);
    EXPECT_TRUE(tracker.TrackHandle(c.handle, m_view, CPoint(150, fromY), nullptr));
    EXPECT_EQ(tracker.m_rect, c.expected) << c.handle << " to " << c.toY;
  }
}

TEST_F(PlotRectTrackerTest, AnItemNarrowerThanItsMinimumNeverGetsNarrowerThanItStarted) {
  RectSizeConstraints size;
  size.SetMinX(100, false);
  PlotRectTracker tracker(CRect(100, 100, 140, 180), 5);
  Limit(tracker, size);
  int minWidth = 0;
  ASSERT_TRUE(tracker.GetSizeConstraints().GetMinX(minWidth));
  // The rectangle starts 40 wide, below the minimum of 100. Keeping 100 would make it jump wider
  // at the first touch.
  EXPECT_EQ(minWidth, 40) << "the limit is lowered to the starting width";
  Post(WM_MOUSEMOVE, 120, 140);
  Post(WM_LBUTTONUP, 120, 140);
  // Handle 5 is the right edge. Moving it from 140 to 120 asks for a width of 20 and is held at
  // 40. The result is not checked, as the rectangle ends as it began.
  tracker.TrackHandle(5, m_view, CPoint(140, 140), nullptr);
  EXPECT_EQ(tracker.m_rect.Width(), 40);
}

// An item shown with no size (in a window of a pixel or two) keeps its limits, with no check: a
// drag of a handle grows it to its minimum, never leaves it empty.
TEST_F(PlotRectTrackerTest, AnItemOfNoSizeKeepsItsMinimum) {
  RectSizeConstraints size;
  size.SetMinX(30, false);
  size.SetMinY(20, false);
  PlotRectTracker tracker(CRect(100, 100, 100, 100), 5);
  Limit(tracker, size);
  int minWidth = 0;
  int minHeight = 0;
  ASSERT_TRUE(tracker.GetSizeConstraints().GetMinX(minWidth));
  ASSERT_TRUE(tracker.GetSizeConstraints().GetMinY(minHeight));
  // Unlike the narrow item above, the limit is not lowered to the starting size, which would be 0
  // here.
  EXPECT_EQ(minWidth, 30);
  EXPECT_EQ(minHeight, 20);
  Post(WM_MOUSEMOVE, 101, 101);
  Post(WM_LBUTTONUP, 101, 101);
  // Handle 2 is the lower right corner. One pixel of travel asks for 1 by 1, and the minimum makes
  // it 30 by 20 from the fixed upper left corner.
  tracker.TrackHandle(2, m_view, CPoint(100, 100), nullptr);
  EXPECT_EQ(tracker.m_rect, CRect(100, 100, 130, 120));
  EXPECT_EQ(diag::AssertSink::Count(), 0u);
}

TEST_F(PlotRectTrackerTest, AMoveKeepsTheSizeAndLeavesTheMarginInsideTheView) {
  PlotRectTracker tracker(CRect(100, 100, 200, 180), 33);
  tracker.SetPositionConstraints(PlotRectTracker::kMove, 100, 100, 200, 180, *m_view, nullptr,
                                 RectPositionConstraints(false, 10, 10, 30, 30), m_view);
  Post(WM_MOUSEMOVE, 650, 140);  // far past the right edge of the 400-pixel view
  Post(WM_LBUTTONUP, 650, 140);
  EXPECT_TRUE(tracker.Track(m_view, CPoint(150, 140)));
  // The mouse travels 500 pixels, which would put the left edge at 600. It stops at 400 - 30 =
  // 370, so 30 pixels stay in view, and the width of 100 puts the right edge at 470.
  EXPECT_EQ(tracker.m_rect, CRect(370, 100, 470, 180));
}

TEST_F(PlotRectTrackerTest, BadLimitsAreReportedAndSwitchedOff) {
  RectPositionConstraints negative;
  negative.m_logical = false;
  // One negative margin is enough to have the whole set of position limits refused.
  negative.m_minVisibleLeft = -1;
  PlotRectTracker moved;
  moved.SetPositionConstraints(PlotRectTracker::kMove, 0, 0, 10, 10, *m_view, nullptr, negative,
                               m_view);
  EXPECT_TRUE(diag::AssertSink::Has("0"));
  EXPECT_FALSE(moved.ArePositionConstraintsOn());

  // An empty rectangle loosens neither limit: crossed width limits are reported and cleared.
  RectSizeConstraints crossed;
  crossed.SetMinX(100, false);
  crossed.SetMaxX(50, false);
  PlotRectTracker sized;
  sized.SetSizeConstraints(RECT{10, 10, 10, 50}, nullptr, *m_view, crossed, m_view);
  EXPECT_TRUE(diag::AssertSink::Has("maxWidth >= minWidth"));
  // Both width limits go, not just one, since nothing tells which of the two is wrong.
  EXPECT_FALSE(sized.GetSizeConstraints().HasMinX());
  EXPECT_FALSE(sized.GetSizeConstraints().HasMaxX());
}

TEST_F(PlotRectTrackerTest, AGridLineTrackerMovesOneEdgeAndAllowsZeroWidth) {
  CGridResizeTracker column(true, CRect(100, 50, 160, 150), 33);
  Post(WM_MOUSEMOVE, 60, 120);  // past the column's left edge
  Post(WM_LBUTTONUP, 60, 120);
  EXPECT_TRUE(column.Track(m_view, CPoint(160, 100)));
  // The right edge follows the mouse from 160 towards 60 but stops at the left edge, 100. The
  // column ends with no width and is not turned inside out.
  EXPECT_EQ(column.m_rect, CRect(100, 50, 100, 150));

  CGridResizeTracker row(false, CRect(100, 50, 160, 150), 33);
  // The mouse also goes 170 pixels to the right, which a row border ignores; the 20 pixels down
  // take the bottom from 150 to 170.
  Post(WM_MOUSEMOVE, 300, 170);
  Post(WM_LBUTTONUP, 300, 170);
  EXPECT_TRUE(row.Track(m_view, CPoint(130, 150)));
  EXPECT_EQ(row.m_rect, CRect(100, 50, 160, 170)) << "a row border moves the bottom edge only";
}
