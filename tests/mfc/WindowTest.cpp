// Headless windows: creation, geometry, messages, capture and the message pump of a tracker.
#include <vector>

#include "MfcFixture.h"

namespace {

// Tests windows that exist without a screen, using a window class that writes the messages it
// receives to a text log. Messages arrive either directly through SendMessage or from a queue
// filled by PostMessage, and the message map decodes their arguments before the handlers run. Its
// Track method is a small modal loop that takes messages from the same queue as the application's
// pump. The tests compare the log, the window tree and the capture with what should have happened.
class Recorder : public CWnd {
 public:
  std::vector<std::string> log;
  BOOL cursorAnswer = FALSE;
  // Returned from OnCreate: 0 lets the creation go on, -1 makes Create fail.
  int createAnswer = 0;

  afx_msg int OnCreate(LPCREATESTRUCT) { return createAnswer; }
  afx_msg void OnLButtonDown(UINT flags, CPoint p) { Log("down", flags, p); }
  afx_msg void OnLButtonUp(UINT flags, CPoint p) { Log("up", flags, p); }
  afx_msg void OnMouseMove(UINT flags, CPoint p) { Log("move", flags, p); }
  afx_msg void OnSize(UINT, int cx, int cy) {
    log.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy));
  }
  afx_msg BOOL OnSetCursor(CWnd*, UINT hit, UINT msg) {
    log.push_back("setcursor " + std::to_string(hit) + " " + std::to_string(msg));
    return cursorAnswer;
  }
  afx_msg BOOL OnMouseWheel(UINT, short delta, CPoint) {
    log.push_back("wheel " + std::to_string(delta));
    return TRUE;
  }
  afx_msg void OnKeyDown(UINT ch, UINT, UINT) { log.push_back("key " + std::to_string(ch)); }

  // A modal tracking loop: pulls messages until the button comes up or Escape is pressed.
  int Track() {
    // The capture is held for the whole loop and released after it. If GetMessage throws on an
    // empty queue, the release below is not reached and the caller has to do it.
    SetCapture();
    int moves = 0;
    MSG msg;
    for (;;) {
      GetMessage(&msg, nullptr, 0, 0);
      if (msg.message == WM_MOUSEMOVE) ++moves;
      // Leaves before dispatching, so the message that ends the loop is taken from the queue but
      // never reaches a handler.
      if (msg.message == WM_LBUTTONUP || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE))
        break;
      DispatchMessage(&msg);
    }
    ReleaseCapture();
    return moves;
  }

  DECLARE_MESSAGE_MAP()

 private:
  void Log(const char* what, UINT flags, CPoint p) {
    log.push_back(std::string(what) + " " + std::to_string(flags) + " " + std::to_string(p.x) +
                  "," + std::to_string(p.y));
  }
};
BEGIN_MESSAGE_MAP(Recorder, CWnd)
ON_WM_CREATE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_SIZE()
ON_WM_SETCURSOR()
ON_WM_MOUSEWHEEL()
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

using WindowTest = MfcTest;

TEST_F(WindowTest, CreationSendsCreateAndSizeAndCanFail) {
  CWnd top;
  ASSERT_TRUE(
      top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(100, 50, 500, 350), nullptr, 0));
  Recorder child;
  ASSERT_TRUE(
      child.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top, 999));
  // The size follows from the rectangle: 110 - 10 by 70 - 20. OnCreate writes no entry.
  EXPECT_EQ(child.log, (std::vector<std::string>{"size 100x50"}));
  EXPECT_EQ(child.GetDlgCtrlID(), 999);
  EXPECT_EQ(top.GetWindow(GW_CHILD), &child);
  EXPECT_EQ(top.GetDlgItem(999), &child);

  Recorder refused;
  refused.createAnswer = -1;
  EXPECT_FALSE(refused.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), &top, 1));
  EXPECT_EQ(refused.m_hWnd, nullptr);

  // Applies to one creation, so the first Create fails and the same call on the same object then
  // succeeds.
  CWnd::InjectCreateFailures(1);
  Recorder injected;
  EXPECT_FALSE(injected.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), &top, 2));
  EXPECT_TRUE(injected.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), &top, 2));

  CWnd orphan;
  EXPECT_FALSE(orphan.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 1, 1), nullptr,
                             3));  // a child needs a parent
  top.DestroyWindow();
  EXPECT_EQ(child.m_hWnd, nullptr);  // children go with their parent
}

TEST_F(WindowTest, GeometryZOrderAndVisibility) {
  CWnd top;
  ASSERT_TRUE(
      top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(100, 50, 500, 350), nullptr, 0));
  Recorder a, b;
  ASSERT_TRUE(a.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(10, 20, 110, 70), &top, 1));
  // Created without WS_VISIBLE, which the visibility checks below rely on.
  ASSERT_TRUE(b.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 5, 5), &top, 2));

  CRect client;
  a.GetClientRect(&client);
  EXPECT_EQ(client, CRect(0, 0, 100, 50));
  CPoint p(1, 2);
  a.ClientToScreen(&p);
  // The offsets add up along the parents: 100 + 10 + 1 across and 50 + 20 + 2 down.
  EXPECT_EQ(p, CPoint(111, 72));
  a.ScreenToClient(&p);
  EXPECT_EQ(p, CPoint(1, 2));
  CRect wr;
  a.GetWindowRect(&wr);
  EXPECT_EQ(wr, CRect(110, 70, 210, 120));

  a.MoveWindow(0, 0, 40, 30);
  EXPECT_EQ(a.log.back(), "size 40x30");
  EXPECT_GT(a.GetInvalidateCount(), 0);

  EXPECT_EQ(top.GetWindow(GW_CHILD), &a);
  // A new child goes behind its siblings, so a stays in front of b until b is moved to the top.
  EXPECT_EQ(a.GetWindow(GW_HWNDNEXT), &b);
  // The two flags make the call ignore the four zeros, so just the order changes.
  b.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  EXPECT_EQ(top.GetWindow(GW_CHILD), &b);
  EXPECT_EQ(b.GetWindow(GW_HWNDNEXT), &a);

  EXPECT_FALSE(b.IsWindowVisible());
  b.ShowWindow(SW_SHOW);
  EXPECT_TRUE(b.IsWindowVisible());
  // Hiding the parent makes b report as not visible, although b itself was shown just above.
  top.ShowWindow(SW_HIDE);
  EXPECT_FALSE(b.IsWindowVisible());  // hidden with its parent
  top.DestroyWindow();
}

TEST_F(WindowTest, MessagesReachTheMapWithDecodedArguments) {
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  Recorder w;
  ASSERT_TRUE(w.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &top, 1));
  // Drops the size entry written during creation, so the log holds just what is sent next.
  w.log.clear();
  // The flags add up to 1 + 4 = 5, and the negative x shows that coordinates are decoded as
  // signed.
  w.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-3, 40));
  // The wheel delta travels in the high word and is read back as a signed short.
  w.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, -120), MAKELPARAM(5, 5));
  w.SendMessage(WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(w.log, (std::vector<std::string>{"down 5 -3,40", "wheel -120", "key 27"}));

  // Set-cursor: the handler's answer decides; an unhandled child asks its parent, then the
  // arrow is shown.
  w.cursorAnswer = TRUE;
  EXPECT_TRUE(w.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(w.m_hWnd),
                            MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  CWnd plain;
  ASSERT_TRUE(plain.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 5, 5), &top, 2));
  EXPECT_FALSE(plain.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(plain.m_hWnd),
                                 MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
  EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
  top.DestroyWindow();
}

TEST_F(WindowTest, MessagesPostedDuringATrackingLoopArePumpedToTheTracker) {
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  Recorder tracker;
  ASSERT_TRUE(tracker.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &top, 1));
  tracker.log.clear();
  tracker.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 10));
  tracker.PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 15));
  tracker.PostMessage(WM_LBUTTONUP, 0, MAKELPARAM(20, 15));
  tracker.PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(30, 30));  // after the loop: stays queued
  // Both moves are counted and dispatched. The button-up ends the loop, which leaves the fourth
  // message in the queue.
  EXPECT_EQ(tracker.Track(), 2);
  EXPECT_EQ(tracker.log, (std::vector<std::string>{"move 1 10,10", "move 1 20,15"}));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(GetQueuedMessageCount(), 1);

  // The application's pump delivers what the loop left.
  EXPECT_EQ(AfxPumpWaitingMessages(), 1);
  EXPECT_EQ(tracker.log.back(), "move 0 30,30");

  // A loop that runs out of messages fails instead of hanging.
  EXPECT_THROW(tracker.Track(), MessageQueueEmpty);
  // The exception left Track before its own release, so the capture is given up here.
  ReleaseCapture();
  top.DestroyWindow();
}

TEST_F(WindowTest, CaptureAndFocusFollowTheWindows) {
  CWnd top;
  ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
  // Allocated with new so that the window object can be deleted while its parent is still alive.
  auto* w = new Recorder;
  ASSERT_TRUE(w->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 50, 50), &top, 1));
  w->SetCapture();
  w->SetFocus();
  EXPECT_EQ(CWnd::GetCapture(), w);
  EXPECT_EQ(CWnd::GetFocus(), w);
  delete w;  // a dead window holds neither
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  EXPECT_EQ(CWnd::GetFocus(), nullptr);
  top.DestroyWindow();
}

}  // namespace
