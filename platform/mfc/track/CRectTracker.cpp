#include "mfc/track/CRectTracker.h"

#include <algorithm>
#include <cstdlib>

#include "mfc/gdi/CDC.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinInput.h"
#include "win32/WinSystem.h"
#include "win32/WinWindow.h"

namespace {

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
constexpr HandleInfo kHandles[8] = {
    {kLeft, kTop, 0, 0, 0, 0, 1, 3},       {kRight, kTop, 0, 0, -1, 0, 0, 2},
    {kRight, kBottom, 0, 0, -1, -1, 3, 1}, {kLeft, kBottom, 0, 0, 0, -1, 2, 0},
    {kLeft, kTop, 1, 0, 0, 0, 4, 6},       {kRight, kTop, 0, 1, -1, 0, 7, 5},
    {kLeft, kBottom, 1, 0, 0, -1, 6, 4},   {kLeft, kTop, 0, 1, 0, 0, 5, 7},
};

long& SideOf(RECT& r, Side s) {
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

}  // namespace

CRectTracker::CRectTracker() { Construct(); }

CRectTracker::CRectTracker(const RECT* rect, UINT style) {
  Construct();
  if (rect) m_rect = *rect;
  m_nStyle = style;
}

void CRectTracker::Construct() {
  m_nHandleSize = static_cast<int>(GetProfileInt("windows", "oleinplaceborderwidth", 4));
  m_sizeMin = CSize(m_nHandleSize * 2, m_nHandleSize * 2);
  m_bAllowInvert = FALSE;
  m_rectLast.SetRectEmpty();
  m_sizeLast = CSize(0, 0);
  m_bErase = m_bFinalErase = FALSE;
}

int CRectTracker::GetHandleSize(const RECT* rect) const {
  const RECT& r = rect ? *rect : m_rect;
  int size = m_nHandleSize;
  if (!(m_nStyle & resizeOutside)) {
    // Inside handles shrink to fit small rectangles.
    const long maxSize = std::min(std::labs(r.right - r.left), std::labs(r.bottom - r.top));
    if (size * 2 > maxSize) size = static_cast<int>(maxSize / 2);
  }
  return size;
}

UINT CRectTracker::GetHandleMask() const {
  UINT mask = 0x0F;  // the corners always
  const int size = m_nHandleSize * 3;
  if (std::labs(m_rect.Width()) - size > 4) mask |= 0x50;
  if (std::labs(m_rect.Height()) - size > 4) mask |= 0xA0;
  return mask;
}

void CRectTracker::GetTrueRect(RECT* out) const {
  CRect r = m_rect;
  r.NormalizeRect();
  int by = 0;
  if (m_nStyle & (resizeOutside | hatchedBorder)) by += GetHandleSize() - 1;
  if (m_nStyle & (solidLine | dottedLine)) ++by;
  r.InflateRect(by, by);
  *out = r;
}

int CRectTracker::NormalizeHit(int handle) const {
  if (handle == hitMiddle || handle == hitNothing) return handle;
  if (m_rect.Width() < 0) handle = kHandles[handle].invertX;
  if (m_rect.Height() < 0) handle = kHandles[handle].invertY;
  return handle;
}

void CRectTracker::GetHandleRect(int handle, CRect* out) const {
  CRect r = m_rect;
  r.NormalizeRect();
  if (m_nStyle & (solidLine | dottedLine)) r.InflateRect(1, 1);
  handle = NormalizeHit(handle);
  const int size = GetHandleSize();
  if (m_nStyle & resizeOutside) r.InflateRect(size - 1, size - 1);
  const long width = r.Width(), height = r.Height();
  const HandleInfo& h = kHandles[handle];
  CRect out2;
  out2.left = SideOf(r, h.x) + size * h.handleX + h.centerX * (width - size) / 2;
  out2.top = SideOf(r, h.y) + size * h.handleY + h.centerY * (height - size) / 2;
  out2.right = out2.left + size;
  out2.bottom = out2.top + size;
  *out = out2;
}

int CRectTracker::HitTestHandles(CPoint point) const {
  CRect r;
  GetTrueRect(&r);
  if (!r.PtInRect(point)) return hitNothing;
  const UINT mask = GetHandleMask();
  for (int i = 0; i < 8; ++i) {
    if (!(mask & (1u << i))) continue;
    GetHandleRect(i, &r);
    if (r.PtInRect(point)) return i;
  }
  // Without a hatched border only the rectangle itself (and its line) moves it.
  if (!(m_nStyle & hatchedBorder)) {
    CRect inner = m_rect;
    inner.NormalizeRect();
    if (m_nStyle & (dottedLine | solidLine)) inner.InflateRect(1, 1);
    if (!inner.PtInRect(point)) return hitNothing;
  }
  return hitMiddle;
}

int CRectTracker::HitTest(CPoint point) const {
  CRect r;
  GetTrueRect(&r);
  if (!r.PtInRect(point)) return hitNothing;
  return (m_nStyle & (resizeInside | resizeOutside)) ? HitTestHandles(point) : hitMiddle;
}

BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
  if (hitTest != HTCLIENT || !wnd) return FALSE;
  POINT p;
  GetCursorPos(&p);
  wnd->ScreenToClient(&p);
  int handle = HitTestHandles(CPoint(p));
  if (handle < 0) return FALSE;
  handle = NormalizeHit(handle);
  // A handle of an inverted rectangle that sits at the middle keeps its own cursor.
  LPCSTR id = IDC_SIZEALL;
  switch (handle) {
    case hitTopLeft:
    case hitBottomRight:
      id = IDC_SIZENWSE;
      break;
    case hitTopRight:
    case hitBottomLeft:
      id = IDC_SIZENESW;
      break;
    case hitTop:
    case hitBottom:
      id = IDC_SIZENS;
      break;
    case hitLeft:
    case hitRight:
      id = IDC_SIZEWE;
      break;
    default:
      break;
  }
  ::SetCursor(::LoadCursor(nullptr, id));
  return TRUE;
}

void CRectTracker::GetModifyPointers(int handle, long** px, long** py, long* x, long* y) {
  if (handle == hitMiddle) handle = hitTopLeft;  // a move drags the top-left corner
  *px = nullptr;
  *py = nullptr;
  const HandleInfo& h = kHandles[handle];
  if (h.invertX != handle) {
    *px = &SideOf(m_rect, h.x);
    if (x) *x = **px;
  } else if (x) {
    *x = m_rect.left + std::labs(m_rect.Width()) / 2;
  }
  if (h.invertY != handle) {
    *py = &SideOf(m_rect, h.y);
    if (y) *y = **py;
  } else if (y) {
    *y = m_rect.top + std::labs(m_rect.Height()) / 2;
  }
}

void CRectTracker::AdjustRect(int handle, RECT*) {
  if (handle == hitMiddle) return;
  long* px = nullptr;
  long* py = nullptr;
  GetModifyPointers(handle, &px, &py, nullptr, nullptr);
  // The moving side is put back so that the size is at least the minimum, on the side it
  // already lies (or the normal side for an empty size).
  const long width = m_rect.Width();
  const long absWidth = m_bAllowInvert ? std::labs(width) : width;
  if (px && absWidth < m_sizeMin.cx) {
    const long sign = absWidth != 0 ? width / absWidth : 1;
    if (px == &m_rect.left)
      m_rect.left = m_rect.right - sign * m_sizeMin.cx;
    else
      m_rect.right = m_rect.left + sign * m_sizeMin.cx;
  }
  const long height = m_rect.Height();
  const long absHeight = m_bAllowInvert ? std::labs(height) : height;
  if (py && absHeight < m_sizeMin.cy) {
    const long sign = absHeight != 0 ? height / absHeight : 1;
    if (py == &m_rect.top)
      m_rect.top = m_rect.bottom - sign * m_sizeMin.cy;
    else
      m_rect.bottom = m_rect.top + sign * m_sizeMin.cy;
  }
}

void CRectTracker::OnChangedRect(const CRect&) {}

void CRectTracker::DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
  CRect r = *rect;
  r.NormalizeRect();
  if (clipTo && wnd) {
    wnd->ClientToScreen(&r);
    clipTo->ScreenToClient(&r);
  }
  CSize size(0, 0);
  if (!m_bFinalErase) {
    if (m_nStyle & hatchInside) {
      const int s = std::max(1, GetHandleSize(&r) - 1);
      size = CSize(s, s);
    } else {
      size = CSize(1, 1);
    }
  }
  if (dc && (m_bFinalErase || !m_bErase)) dc->DrawDragRect(&r, size, &m_rectLast, m_sizeLast);
  m_rectLast = r;
  m_sizeLast = size;
}

void CRectTracker::Draw(CDC* dc) const {
  if (!dc) return;
  const int saved = dc->SaveDC();
  CRect r = m_rect;
  r.NormalizeRect();
  if (m_nStyle & (dottedLine | solidLine)) {
    CRect line = r;
    line.InflateRect(1, 1);
    dc->Rectangle(&line);
  }
  if (m_nStyle & (hatchInside | hatchedBorder)) {
    CRect hatch;
    GetTrueRect(&hatch);
    dc->InvertRect(&hatch);
  }
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int i = 0; i < 8; ++i)
      if (mask & (1u << i)) {
        CRect h;
        GetHandleRect(i, &h);
        dc->FillSolidRect(&h, RGB(0, 0, 0));
      }
  }
  dc->RestoreDC(saved);
}

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  const int handle = HitTestHandles(point);
  if (handle < 0) return FALSE;
  m_bAllowInvert = allowInvert;
  return TrackHandle(handle, wnd, point, clipTo);
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  m_bAllowInvert = allowInvert;
  m_rect.SetRect(point.x, point.y, point.x, point.y);
  return TrackHandle(hitBottomRight, wnd, point, nullptr);
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo) {
  if (!wnd || ::GetCapture() != nullptr) return FALSE;
  const long width = m_rect.Width(), height = m_rect.Height();
  wnd->SetCapture();
  wnd->UpdateWindow();
  if (clipTo) clipTo->UpdateWindow();
  const CRect saved = m_rect;
  long* px = nullptr;
  long* py = nullptr;
  long xDiff = 0, yDiff = 0;
  GetModifyPointers(handle, &px, &py, &xDiff, &yDiff);
  xDiff = point.x - xDiff;
  yDiff = point.y - yDiff;
  CWnd* dcWnd = clipTo ? clipTo : wnd;
  CDC* dc = dcWnd->GetDC();
  bool moved = false;
  for (;;) {
    MSG msg;
    try {
      ::GetMessage(&msg, nullptr, 0, 0);
    } catch (...) {
      dcWnd->ReleaseDC(dc);
      ReleaseCapture();
      m_rect = saved;
      m_bErase = m_bFinalErase = FALSE;
      throw;
    }
    if (CWnd::GetCapture() != wnd) break;  // the capture went elsewhere: the track ends
    bool done = false;
    bool cancel = false;
    switch (msg.message) {
      case WM_LBUTTONUP:
      case WM_MOUSEMOVE: {
        const CRect old = m_rect;
        if (px) *px = GET_X_LPARAM(msg.lParam) - xDiff;
        if (py) *py = GET_Y_LPARAM(msg.lParam) - yDiff;
        if (handle == hitMiddle) {
          m_rect.right = m_rect.left + width;
          m_rect.bottom = m_rect.top + height;
        }
        AdjustRect(handle, &m_rect);
        m_bFinalErase = msg.message == WM_LBUTTONUP;
        if (!old.EqualRect(&m_rect) || m_bFinalErase) {
          if (moved) {
            m_bErase = TRUE;
            DrawTrackerRect(&old, clipTo, dc, wnd);
          }
          OnChangedRect(old);
          if (msg.message != WM_LBUTTONUP) moved = true;
        }
        if (m_bFinalErase) {
          done = true;
          break;
        }
        if (!old.EqualRect(&m_rect)) {
          m_bErase = FALSE;
          DrawTrackerRect(&m_rect, clipTo, dc, wnd);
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
        m_bErase = m_bFinalErase = TRUE;
        DrawTrackerRect(&m_rect, clipTo, dc, wnd);
      }
      m_rect = saved;
      done = true;
    }
    if (done) break;
  }
  dcWnd->ReleaseDC(dc);
  ReleaseCapture();
  if (!moved) m_rect = saved;
  m_bFinalErase = m_bErase = FALSE;
  return !saved.EqualRect(&m_rect);
}
