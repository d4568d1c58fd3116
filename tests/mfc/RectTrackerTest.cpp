// The rectangle tracker: handles, its modal loop over the message queue, cancel and limits.
#include "MfcFixture.h"

namespace {

// Drives CRectTracker through its hit tests, modal loops and cursor choice against a child view
// that exactly covers a popup at the screen origin, so client and screen coordinates agree. Mouse
// and key messages must be posted before Track or TrackRubberBand is called, since those loops
// pull them from the queue and fail when it runs dry. The popup is destroyed before the base
// teardown, which compares the number of live windows.
class RectTrackerTest : public MfcTest {
 protected:
  void SetUp() override {
    MfcTest::SetUp();
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(
        view.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &top, 999));
  }
  void TearDown() override {
    top.DestroyWindow();
    MfcTest::TearDown();
  }
  void Post(UINT msg, int x, int y, WPARAM wp = 0) { view.PostMessage(msg, wp, MAKELPARAM(x, y)); }
  CWnd top;
  CWnd view;
};

TEST_F(RectTrackerTest, HandlesAndHitTests) {
  CRectTracker t(CRect(100, 100, 200, 180), CRectTracker::resizeInside | CRectTracker::dottedLine);
  EXPECT_EQ(t.m_nHandleSize, 4);
  EXPECT_EQ(t.m_sizeMin, CSize(8, 8));
  // One bit for each of the eight handles. The corners are the low four bits, hence 0x0F for the
  // small rectangle below.
  EXPECT_EQ(t.GetHandleMask(), 0xFFu);
  EXPECT_EQ(t.HitTest(CPoint(100, 100)), CRectTracker::hitTopLeft);
  // The right and bottom edges are exclusive, so (199, 179) is the last point inside.
  EXPECT_EQ(t.HitTest(CPoint(199, 179)), CRectTracker::hitBottomRight);
  EXPECT_EQ(t.HitTest(CPoint(150, 100)), CRectTracker::hitTop);
  EXPECT_EQ(t.HitTest(CPoint(199, 140)), CRectTracker::hitRight);
  EXPECT_EQ(t.HitTest(CPoint(150, 140)), CRectTracker::hitMiddle);
  EXPECT_EQ(t.HitTest(CPoint(300, 140)), CRectTracker::hitNothing);
  CRect trueRect;
  t.GetTrueRect(&trueRect);
  EXPECT_EQ(trueRect, CRect(99, 99, 201, 181));

  // An inverted rectangle swaps its handles.
  t.m_rect = CRect(200, 100, 100, 180);
  EXPECT_EQ(t.NormalizeHit(CRectTracker::hitTopLeft), CRectTracker::hitTopRight);
  EXPECT_EQ(t.NormalizeHit(CRectTracker::hitLeft), CRectTracker::hitRight);

  // Small rectangles have only their corners.
  CRectTracker small(CRect(0, 0, 10, 10), CRectTracker::resizeInside);
  EXPECT_EQ(small.GetHandleMask(), 0x0Fu);

  // The handle size is read from the profile when a tracker is built, so this must come before
  // wide.
  SetProfileInt("windows", "oleinplaceborderwidth", 6);
  CRectTracker wide;
  EXPECT_EQ(wide.m_nHandleSize, 6);
}

TEST_F(RectTrackerTest, MoveTrackPullsQueuedMessagesAndKeepsTheSize) {
  CRectTracker t(CRect(100, 100, 200, 180), CRectTracker::resizeInside | CRectTracker::solidLine);
  Post(WM_MOUSEMOVE, 160, 150);
  Post(WM_KEYDOWN, 0, 0, 'A');  // other keys are ignored
  Post(WM_MOUSEMOVE, 170, 160);
  Post(WM_LBUTTONUP, 170, 160);
  EXPECT_TRUE(t.Track(&view, CPoint(150, 140)));
  // The drag starts in the middle at (150, 140) and ends at (170, 160), which shifts the rectangle
  // by 20 both ways and leaves it 100 by 80.
  EXPECT_EQ(t.m_rect, CRect(120, 120, 220, 200));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(GetQueuedMessageCount(), 0);
}

TEST_F(RectTrackerTest, EscapeOrTheRightButtonRestoresTheRectangle) {
  CRectTracker t(CRect(100, 100, 200, 180), CRectTracker::resizeInside);
  Post(WM_MOUSEMOVE, 160, 150);
  Post(WM_KEYDOWN, 0, 0, VK_ESCAPE);
  EXPECT_FALSE(t.Track(&view, CPoint(150, 140)));
  EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 180));

  Post(WM_MOUSEMOVE, 160, 150);
  Post(WM_RBUTTONDOWN, 160, 150);
  EXPECT_FALSE(t.Track(&view, CPoint(150, 140)));
  EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 180));
}

TEST_F(RectTrackerTest, ResizeKeepsTheMinimumSizeAndRubberBandsInvert) {
  CRectTracker t(CRect(100, 100, 200, 180), CRectTracker::resizeInside);
  Post(WM_MOUSEMOVE, 60, 150);  // the right edge dragged past the left one
  Post(WM_LBUTTONUP, 60, 150);
  EXPECT_TRUE(t.Track(&view, CPoint(199, 140)));
  // The right edge would land at about 60, but the minimum width of 8 holds it at 100 + 8 = 108.
  // Top and bottom stay, since a side handle moves one edge.
  EXPECT_EQ(t.m_rect, CRect(100, 100, 108, 180));

  CRectTracker band;
  Post(WM_MOUSEMOVE, 30, 40);
  Post(WM_LBUTTONUP, 5, 8);  // up and left of the start: inverted
  EXPECT_TRUE(band.TrackRubberBand(&view, CPoint(50, 60)));
  // The end point comes from the button-up message, not from the earlier move, and the rectangle
  // is left inverted.
  EXPECT_EQ(band.m_rect, CRect(50, 60, 5, 8));
}

TEST_F(RectTrackerTest, RefusesToStartWhileAnotherWindowHoldsTheCapture) {
  CRectTracker t(CRect(100, 100, 200, 180), CRectTracker::resizeInside);
  top.SetCapture();
  EXPECT_FALSE(t.Track(&view, CPoint(150, 140)));
  // The capture must be free again, or the next Track would return FALSE before reaching its loop.
  ReleaseCapture();
  // A loop that runs dry fails instead of hanging, and leaves things as they were.
  EXPECT_THROW(t.Track(&view, CPoint(150, 140)), MessageQueueEmpty);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(t.m_rect, CRect(100, 100, 200, 180));
}

TEST_F(RectTrackerTest, SetCursorShowsTheHandleCursor) {
  CRectTracker t(CRect(100, 100, 200, 180), CRectTracker::resizeInside);
  SetCursorPos(100, 100);  // the view is at the screen origin
  EXPECT_TRUE(t.SetCursor(&view, HTCLIENT));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZENWSE));
  SetCursorPos(150, 140);
  EXPECT_TRUE(t.SetCursor(&view, HTCLIENT));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEALL));
  // Outside the rectangle nothing is set, and FALSE leaves the choice of cursor to the caller.
  SetCursorPos(10, 10);
  EXPECT_FALSE(t.SetCursor(&view, HTCLIENT));
  EXPECT_FALSE(t.SetCursor(&view, HTNOWHERE));
}

}  // namespace
