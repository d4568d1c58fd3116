#pragma once
// The framework's rectangle tracker: hit-testing of a rectangle's handles, cursors for them,
// and a modal tracking loop that pulls mouse and key messages from the message queue while it
// holds the capture. Release accepts the rectangle; Escape or the right button restores it.
#include "mfc/core/CPoint.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "win32/WinTypes.h"

class CDC;
class CWnd;

class CRectTracker {
 public:
  enum StyleFlags {
    solidLine = 1,
    dottedLine = 2,
    hatchedBorder = 4,
    resizeInside = 8,
    resizeOutside = 16,
    hatchInside = 32,
  };
  enum TrackerHit {
    hitNothing = -1,
    hitTopLeft = 0,
    hitTopRight = 1,
    hitBottomRight = 2,
    hitBottomLeft = 3,
    hitTop = 4,
    hitRight = 5,
    hitBottom = 6,
    hitLeft = 7,
    hitMiddle = 8,
  };

  CRectTracker();
  CRectTracker(const RECT* rect, UINT style);
  virtual ~CRectTracker() = default;

  // Members in the framework's order.
  UINT m_nStyle = 0;
  CRect m_rect;
  CSize m_sizeMin;        // twice the handle size in both directions
  int m_nHandleSize = 0;  // win.ini [windows] oleinplaceborderwidth, 4 by default
  BOOL m_bAllowInvert = FALSE;
  CRect m_rectLast;
  CSize m_sizeLast;
  BOOL m_bErase = FALSE;
  BOOL m_bFinalErase = FALSE;

  void Draw(CDC* dc) const;
  // The rectangle with its border and outside handles.
  void GetTrueRect(RECT* rect) const;
  // Sets the sizing cursor for the handle under the cursor; FALSE outside the handles or for
  // another hit-test code than HTCLIENT.
  BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
  int HitTest(CPoint point) const;
  // The handle that a hit becomes when the rectangle is inverted.
  int NormalizeHit(int handle) const;

  // Each answers TRUE when the rectangle changed. They refuse to start (FALSE) while any
  // window holds the capture.
  BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
  BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);

  virtual void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
  // Applies the minimum size (m_sizeMin) after every move.
  virtual void AdjustRect(int handle, RECT* rect);
  virtual void OnChangedRect(const CRect& oldRect);
  virtual UINT GetHandleMask() const;

 protected:
  template <class>
  friend struct RectTrackerCore;

  virtual int GetHandleSize(const RECT* rect = nullptr) const;
  BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo);
  void Construct();
  int HitTestHandles(CPoint point) const;
  void GetHandleRect(int handle, CRect* rect) const;
  // The members of m_rect that a handle moves (null when it moves none across or down) and
  // their starting values (the centre for a handle that moves none).
  void GetModifyPointers(int handle, long** px, long** py, long* x, long* y);
};
