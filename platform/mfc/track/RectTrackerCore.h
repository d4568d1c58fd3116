/*
 * Turns mouse positions into handle hits, handles into the sides of m_rect that they move, and a
 * mouse drag into a new m_rect. Track and TrackRubberBand choose a handle and enter TrackHandle,
 * whose loop writes the moving sides through pointers from GetModifyPointers, lets AdjustRect
 * correct them and then has DrawTrackerRect show the frame. Handle numbers index kHandles and are
 * also the bit numbers of GetHandleMask, so table, mask and hit codes must keep the same order.
 * Calls to the hooks go through the tracker, so its overrides apply.
 */
#pragma once
// The rectangle tracker's behaviour written once for every tracker class with the framework's
// members (m_nStyle, m_rect, m_sizeMin, m_nHandleSize, m_bAllowInvert, m_rectLast, m_sizeLast,
// m_bErase, m_bFinalErase) and its virtual hooks (AdjustRect, DrawTrackerRect, OnChangedRect,
// GetHandleMask, GetHandleSize): the framework's CRectTracker and trackers of their own that
// share its loop without deriving from it. A tracker befriends RectTrackerCore.
#include <algorithm>
#include <cstdlib>

#include "mfc/core/CPoint.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "mfc/gdi/CDC.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinInput.h"
#include "win32/WinSystem.h"
#include "win32/WinWindow.h"

namespace rect_tracker_detail {

// Per handle: which sides give its position, whether it sits at the middle of a side, how
// far inside it is drawn (in handle sizes), and which handle it becomes when the rectangle
// is inverted across and down.
enum Side { kLeft, kTop, kRight, kBottom };
struct HandleInfo {
  Side x, y;
  int centerX, centerY;
  int handleX, handleY;
  int invertX, invertY;
};
// The rows follow the hit codes 0 to 7. Row 1, the top right, takes its x from the right side,
// moves one handle size inward (-1), and becomes 0 when inverted across or 2 when inverted down.
// An invert value equal to the row's own number marks an axis the handle does not move, as row 4
// (top) has invertX 4; GetModifyPointers relies on this.
inline constexpr HandleInfo kHandles[8] = {
    {kLeft, kTop, 0, 0, 0, 0, 1, 3},       {kRight, kTop, 0, 0, -1, 0, 0, 2},
    {kRight, kBottom, 0, 0, -1, -1, 3, 1}, {kLeft, kBottom, 0, 0, 0, -1, 2, 0},
    {kLeft, kTop, 1, 0, 0, 0, 4, 6},       {kRight, kTop, 0, 1, -1, 0, 7, 5},
    {kLeft, kBottom, 1, 0, 0, -1, 6, 4},   {kLeft, kTop, 0, 1, 0, 0, 5, 7},
};

// Returns a reference so that GetModifyPointers can hand out the address of a member of m_rect and
// the loop can write through it.
inline long& SideOf(RECT& r, Side s) {
  switch (s) {
    case kLeft:
      return r.left;
    case kTop:
      return r.top;
    case kRight:
      return r.right;
    default:
      return r.bottom;
  }
}

// The framework's style bits and hit codes, shared by every tracker class.
enum : UINT {
  kSolidLine = 1,
  kDottedLine = 2,
  kHatchedBorder = 4,
  kResizeInside = 8,
  kResizeOutside = 16,
  kHatchInside = 32
};
enum : int {
  kHitNothing = -1,
  kHitTopLeft = 0,
  kHitTopRight = 1,
  kHitBottomRight = 2,
  kHitBottomLeft = 3,
  kHitTop = 4,
  kHitRight = 5,
  kHitBottom = 6,
  kHitLeft = 7,
  kHitMiddle = 8
};

}  // namespace rect_tracker_detail

template <class Tracker>
struct RectTrackerCore {
  static void Construct(Tracker& t) {
    t.m_nHandleSize = static_cast<int>(GetProfileInt("windows", "oleinplaceborderwidth", 4));
    // Derived once from the handle size; a later change of m_nHandleSize must update m_sizeMin as
    // well.
    t.m_sizeMin = CSize(t.m_nHandleSize * 2, t.m_nHandleSize * 2);
    t.m_bAllowInvert = FALSE;
    t.m_rectLast.SetRectEmpty();
    t.m_sizeLast = CSize(0, 0);
    t.m_bErase = t.m_bFinalErase = FALSE;
  }

  static int GetHandleSize(const Tracker& t, const RECT* rect) {
    using namespace rect_tracker_detail;
    const RECT& r = rect ? *rect : t.m_rect;
    int size = t.m_nHandleSize;
    if (!(t.m_nStyle & kResizeOutside)) {
      // Inside handles shrink to fit small rectangles.
      const long maxSize = std::min(std::labs(r.right - r.left), std::labs(r.bottom - r.top));
      // Two handles must fit along the shorter side: with a handle size of 4, a 10 by 6 rectangle
      // gives 8 > 6, so the size becomes 3.
      if (size * 2 > maxSize) size = static_cast<int>(maxSize / 2);
    }
    return size;
  }

  static UINT GetHandleMask(const Tracker& t) {
    UINT mask = 0x0F;  // the corners always
    const int size = t.m_nHandleSize * 3;
    // 0x50 holds bits 4 and 6, the top and bottom handles, which need width; 0xA0 below holds bits
    // 5 and 7, right and left, which need height. With a handle size of 4 the limit is 12 + 4, so
    // a width of 17 is the first to show top and bottom.
    if (std::labs(t.m_rect.Width()) - size > 4) mask |= 0x50;
    if (std::labs(t.m_rect.Height()) - size > 4) mask |= 0xA0;
    return mask;
  }

  static void GetTrueRect(const Tracker& t, RECT* out) {
    using namespace rect_tracker_detail;
    CRect r = t.m_rect;
    r.NormalizeRect();
    int by = 0;
    // With a handle size of 4, outside handles and a solid line, the rectangle grows by 3 + 1 = 4
    // on each side.
    if (t.m_nStyle & (kResizeOutside | kHatchedBorder)) by += t.GetHandleSize() - 1;
    if (t.m_nStyle & (kSolidLine | kDottedLine)) ++by;
    r.InflateRect(by, by);
    *out = r;
  }

  static int NormalizeHit(const Tracker& t, int handle) {
    using namespace rect_tracker_detail;
    // Neither code is an index into kHandles, so both must leave before the lookups below.
    if (handle == kHitMiddle || handle == kHitNothing) return handle;
    if (t.m_rect.Width() < 0) handle = kHandles[handle].invertX;
    // Uses the result of the step above, so a rectangle inverted both ways turns handle 0 into 1
    // and then into 2, the opposite corner.
    if (t.m_rect.Height() < 0) handle = kHandles[handle].invertY;
    return handle;
  }

  static void GetHandleRect(const Tracker& t, int handle, CRect* out) {
    using namespace rect_tracker_detail;
    CRect r = t.m_rect;
    r.NormalizeRect();
    if (t.m_nStyle & (kSolidLine | kDottedLine)) r.InflateRect(1, 1);
    // The sides are read from the normalized rectangle, so the handle has to be mapped too. With
    // left 100 and right 50, handle 0 becomes 1 and is placed at x = 100, where m_rect.left really
    // is.
    handle = t.NormalizeHit(handle);
    const int size = t.GetHandleSize();
    if (t.m_nStyle & kResizeOutside) r.InflateRect(size - 1, size - 1);
    const long width = r.Width(), height = r.Height();
    const HandleInfo& h = kHandles[handle];
    CRect out2;
    // For a normalized rectangle from 0 to 100 and a handle size of 4, a right handle starts at
    // 100 - 4 = 96, and a top handle at (100 - 4) / 2 = 48.
    out2.left = SideOf(r, h.x) + size * h.handleX + h.centerX * (width - size) / 2;
    out2.top = SideOf(r, h.y) + size * h.handleY + h.centerY * (height - size) / 2;
    out2.right = out2.left + size;
    out2.bottom = out2.top + size;
    *out = out2;
  }

  static int HitTestHandles(const Tracker& t, CPoint point) {
    using namespace rect_tracker_detail;
    CRect r;
    t.GetTrueRect(&r);
    if (!r.PtInRect(point)) return kHitNothing;
    const UINT mask = t.GetHandleMask();
    // The first match wins, so corners (0 to 3) take precedence over side handles where they
    // overlap.
    for (int i = 0; i < 8; ++i) {
      if (!(mask & (1u << i))) continue;
      t.GetHandleRect(i, &r);
      if (r.PtInRect(point)) return i;
    }
    // Without a hatched border only the rectangle itself (and its line) moves it.
    if (!(t.m_nStyle & kHatchedBorder)) {
      CRect inner = t.m_rect;
      inner.NormalizeRect();
      if (t.m_nStyle & (kDottedLine | kSolidLine)) inner.InflateRect(1, 1);
      if (!inner.PtInRect(point)) return kHitNothing;
    }
    return kHitMiddle;
  }

  static int HitTest(const Tracker& t, CPoint point) {
    using namespace rect_tracker_detail;
    CRect r;
    t.GetTrueRect(&r);
    if (!r.PtInRect(point)) return kHitNothing;
    // Without a resize style there are no handles to test, so any point in the true rectangle
    // counts as the middle.
    return (t.m_nStyle & (kResizeInside | kResizeOutside)) ? t.HitTestHandles(point) : kHitMiddle;
  }

  static BOOL SetCursor(const Tracker& t, CWnd* wnd, UINT hitTest) {
    using namespace rect_tracker_detail;
    if (hitTest != HTCLIENT || !wnd) return FALSE;
    POINT p;
    GetCursorPos(&p);
    // The cursor position is in screen coordinates while the handles are in the window's client
    // coordinates.
    wnd->ScreenToClient(&p);
    int handle = t.HitTestHandles(CPoint(p));
    if (handle < 0) return FALSE;
    // The cursor must suit the place where the handle is seen: with a negative width, handle 0
    // lies at the top right and gets the cursor of that corner.
    handle = t.NormalizeHit(handle);
    // A handle of an inverted rectangle that sits at the middle keeps its own cursor.
    LPCSTR id = IDC_SIZEALL;
    switch (handle) {
      case kHitTopLeft:
      case kHitBottomRight:
        id = IDC_SIZENWSE;
        break;
      case kHitTopRight:
      case kHitBottomLeft:
        id = IDC_SIZENESW;
        break;
      case kHitTop:
      case kHitBottom:
        id = IDC_SIZENS;
        break;
      case kHitLeft:
      case kHitRight:
        id = IDC_SIZEWE;
        break;
      default:
        break;
    }
    ::SetCursor(::LoadCursor(nullptr, id));
    return TRUE;
  }

  static void GetModifyPointers(Tracker& t, int handle, long** px, long** py, long* x, long* y) {
    using namespace rect_tracker_detail;
    if (handle == kHitMiddle) handle = kHitTopLeft;  // a move drags the top-left corner
    *px = nullptr;
    *py = nullptr;
    // The caller must pass 0 to 8; kHitNothing would index before the table.
    const HandleInfo& h = kHandles[handle];
    // For the top handle, invertX is its own number, so *px stays null and the drag leaves left
    // and right alone.
    if (h.invertX != handle) {
      *px = &SideOf(t.m_rect, h.x);
      if (x) *x = **px;
    } else if (x) {
      *x = t.m_rect.left + std::labs(t.m_rect.Width()) / 2;
    }
    if (h.invertY != handle) {
      *py = &SideOf(t.m_rect, h.y);
      if (y) *y = **py;
    } else if (y) {
      *y = t.m_rect.top + std::labs(t.m_rect.Height()) / 2;
    }
  }

  // The framework's rule: the moving side is put back so that the size is at least the
  // minimum, on the side it already lies (or the normal side for an empty size).
  static void AdjustRect(Tracker& t, int handle) {
    using namespace rect_tracker_detail;
    if (handle == kHitMiddle) return;
    long* px = nullptr;
    long* py = nullptr;
    // Comparing these pointers with the addresses in m_rect shows which side moved; a null pointer
    // means the axis is left as it is.
    t.GetModifyPointers(handle, &px, &py, nullptr, nullptr);
    const long width = t.m_rect.Width();
    // Without inversion the signed width is kept, so a negative one always counts as too small.
    // With a minimum of 8 and the right side dragged to left - 5, inversion allowed gives sign -1
    // and right = left - 8; otherwise the sign is -5 / -5 = 1 and right = left + 8.
    const long absWidth = t.m_bAllowInvert ? std::labs(width) : width;
    if (px && absWidth < t.m_sizeMin.cx) {
      const long sign = absWidth != 0 ? width / absWidth : 1;
      if (px == &t.m_rect.left)
        t.m_rect.left = t.m_rect.right - sign * t.m_sizeMin.cx;
      else
        t.m_rect.right = t.m_rect.left + sign * t.m_sizeMin.cx;
    }
    const long height = t.m_rect.Height();
    const long absHeight = t.m_bAllowInvert ? std::labs(height) : height;
    if (py && absHeight < t.m_sizeMin.cy) {
      // An empty height has no direction and would divide by zero, so it grows the normal way.
      const long sign = absHeight != 0 ? height / absHeight : 1;
      if (py == &t.m_rect.top)
        t.m_rect.top = t.m_rect.bottom - sign * t.m_sizeMin.cy;
      else
        t.m_rect.bottom = t.m_rect.top + sign * t.m_sizeMin.cy;
    }
  }

  static void DrawTrackerRect(Tracker& t, const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
    using namespace rect_tracker_detail;
    CRect r = *rect;
    r.NormalizeRect();
    // The loop takes dc from clipTo when there is one, so the rectangle has to move from wnd's
    // client coordinates into clipTo's.
    if (clipTo && wnd) {
      wnd->ClientToScreen(&r);
      clipTo->ScreenToClient(&r);
    }
    CSize size(0, 0);
    // On the final erase the size stays zero, so the last frame is taken back without a new one
    // appearing.
    if (!t.m_bFinalErase) {
      if (t.m_nStyle & kHatchInside) {
        const int s = std::max(1, t.GetHandleSize(&r) - 1);
        size = CSize(s, s);
      } else {
        size = CSize(1, 1);
      }
    }
    // An erase call in mid-drag draws nothing, because the draw call that follows hands over the
    // last rectangle and replaces it in one step.
    if (dc && (t.m_bFinalErase || !t.m_bErase))
      dc->DrawDragRect(&r, size, &t.m_rectLast, t.m_sizeLast);
    // Recorded even when nothing was drawn, so the next call knows which frame to take back.
    t.m_rectLast = r;
    t.m_sizeLast = size;
  }

  static void Draw(const Tracker& t, CDC* dc) {
    using namespace rect_tracker_detail;
    if (!dc) return;
    // Paired with RestoreDC below, so the caller's drawing state survives.
    const int saved = dc->SaveDC();
    CRect r = t.m_rect;
    r.NormalizeRect();
    if (t.m_nStyle & (kDottedLine | kSolidLine)) {
      CRect line = r;
      // The line lies one pixel outside the rectangle, matching the extra pixel in GetTrueRect and
      // GetHandleRect.
      line.InflateRect(1, 1);
      dc->Rectangle(&line);
    }
    if (t.m_nStyle & (kHatchInside | kHatchedBorder)) {
      CRect hatch;
      t.GetTrueRect(&hatch);
      dc->InvertRect(&hatch);
    }
    if (t.m_nStyle & (kResizeInside | kResizeOutside)) {
      const UINT mask = t.GetHandleMask();
      for (int i = 0; i < 8; ++i)
        if (mask & (1u << i)) {
          CRect h;
          t.GetHandleRect(i, &h);
          dc->FillSolidRect(&h, RGB(0, 0, 0));
        }
    }
    dc->RestoreDC(saved);
  }

  static BOOL Track(Tracker& t, CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo,
                    bool* cancelled) {
    const int handle = t.HitTestHandles(point);
    if (handle < 0) return FALSE;
    // Set after the hit test, so a press that misses leaves the tracker as it was.
    t.m_bAllowInvert = allowInvert;
    return TrackHandle(t, handle, wnd, point, clipTo, cancelled);
  }

  static BOOL TrackRubberBand(Tracker& t, CWnd* wnd, CPoint point, BOOL allowInvert,
                              bool* cancelled) {
    using namespace rect_tracker_detail;
    t.m_bAllowInvert = allowInvert;
    // Starts from an empty rectangle at the press point, so dragging its bottom-right corner spans
    // the band. The former m_rect is gone, and a cancel restores this empty one.
    t.m_rect.SetRect(point.x, point.y, point.x, point.y);
    return TrackHandle(t, kHitBottomRight, wnd, point, nullptr, cancelled);
  }

  // The modal loop: it holds the capture and pulls the queued messages until the release,
  // Escape or a right-button press; other messages are dispatched, other keys ignored. On a
  // cancel the rectangle is restored and *cancelled (when given) set.
  static BOOL TrackHandle(Tracker& t, int handle, CWnd* wnd, CPoint point, CWnd* clipTo,
                          bool* cancelled) {
    using namespace rect_tracker_detail;
    if (!wnd || ::GetCapture() != nullptr) return FALSE;
    // Kept for moves, where the pointers drag just left and top.
    const long width = t.m_rect.Width(), height = t.m_rect.Height();
    wnd->SetCapture();
    // Pending painting is done before the first frame is drawn, as a later repaint would draw over
    // it and spoil the erasing.
    wnd->UpdateWindow();
    if (clipTo) clipTo->UpdateWindow();
    const CRect saved = t.m_rect;
    long* px = nullptr;
    long* py = nullptr;
    long xDiff = 0, yDiff = 0;
    t.GetModifyPointers(handle, &px, &py, &xDiff, &yDiff);
    // Keeps the distance between the press point and the side. Grabbing at x = 103 a right side at
    // 100 gives 3, so a mouse at 153 sets it to 150 and the side does not jump.
    xDiff = point.x - xDiff;
    yDiff = point.y - yDiff;
    CWnd* dcWnd = clipTo ? clipTo : wnd;
    CDC* dc = dcWnd->GetDC();
    bool moved = false;
    for (;;) {
      MSG msg;
      // An exception while waiting must not leave the capture, the DC or a half-dragged rectangle
      // behind, so all are put back before it travels on.
      try {
        ::GetMessage(&msg, nullptr, 0, 0);
      } catch (...) {
        dcWnd->ReleaseDC(dc);
        ReleaseCapture();
        t.m_rect = saved;
        t.m_bErase = t.m_bFinalErase = FALSE;
        throw;
      }
      if (CWnd::GetCapture() != wnd) break;  // the capture went elsewhere: the track ends
      bool done = false;
      bool cancel = false;
      switch (msg.message) {
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE: {
          const CRect old = t.m_rect;
          // The coordinates are read as signed values, since captured mouse positions can lie left
          // of or above the window.
          if (px) *px = GET_X_LPARAM(msg.lParam) - xDiff;
          if (py) *py = GET_Y_LPARAM(msg.lParam) - yDiff;
          if (handle == kHitMiddle) {
            // A move rebuilds the far sides from the starting size, so the size cannot drift.
            t.m_rect.right = t.m_rect.left + width;
            t.m_rect.bottom = t.m_rect.top + height;
          }
          t.AdjustRect(handle, &t.m_rect);
          t.m_bFinalErase = msg.message == WM_LBUTTONUP;
          // The release enters here even without a change, so that the frame is erased and
          // OnChangedRect is called.
          if (!old.EqualRect(&t.m_rect) || t.m_bFinalErase) {
            if (moved) {
              t.m_bErase = TRUE;
              t.DrawTrackerRect(&old, clipTo, dc, wnd);
            }
            t.OnChangedRect(old);
            // A release does not count as movement, so a press and release without a mouse move
            // between them falls to the restore after the loop.
            if (msg.message != WM_LBUTTONUP) moved = true;
          }
          if (t.m_bFinalErase) {
            done = true;
            break;
          }
          if (!old.EqualRect(&t.m_rect)) {
            t.m_bErase = FALSE;
            t.DrawTrackerRect(&t.m_rect, clipTo, dc, wnd);
          }
          break;
        }
        case WM_KEYDOWN:
          if (msg.wParam == VK_ESCAPE) cancel = true;
          break;
        case WM_RBUTTONDOWN:
          cancel = true;
          break;
        default:
          ::DispatchMessage(&msg);
          break;
      }
      if (cancel) {
        if (moved) {
          // Both flags are set so that DrawTrackerRect takes the last frame back without drawing
          // another; OnChangedRect is not called for the restore.
          t.m_bErase = t.m_bFinalErase = TRUE;
          t.DrawTrackerRect(&t.m_rect, clipTo, dc, wnd);
        }
        t.m_rect = saved;
        if (cancelled) *cancelled = true;
        done = true;
      }
      if (done) break;
    }
    dcWnd->ReleaseDC(dc);
    ReleaseCapture();
    if (!moved) t.m_rect = saved;
    t.m_bFinalErase = t.m_bErase = FALSE;
    // Compares with the start, so dragging out and back to the same place answers FALSE.
    return !saved.EqualRect(&t.m_rect);
  }
};
