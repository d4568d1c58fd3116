#pragma once
// The module's rectangle tracker: the framework's tracker with the same members and results,
// and a flag telling a track ended by Escape or the right button from one ended by the release.
// Its hatch brush, dotted pen, tracker cursors and handle size are shared by every instance,
// made on the first construction and released at exit.
#include "mfc/core/CPoint.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "mfc/track/CRectTracker.h"
#include "mfc/track/RectTrackerCore.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class CBrush;
class CDC;
class CPen;
class CWnd;

class PLOT_API CRectTracker2 {
 public:
  // The framework's style bits and hit codes.
  using StyleFlags = CRectTracker::StyleFlags;
  using TrackerHit = CRectTracker::TrackerHit;

  CRectTracker2();
  CRectTracker2(const RECT* rect, UINT style);

  // Members in the framework's order, then the cancelled flag.
  UINT m_nStyle = 0;
  CRect m_rect;
  CSize m_sizeMin;
  int m_nHandleSize = 0;
  BOOL m_bAllowInvert = FALSE;
  CRect m_rectLast;
  CSize m_sizeLast;
  BOOL m_bErase = FALSE;
  BOOL m_bFinalErase = FALSE;
  bool m_bCancelled = false;

  void Draw(CDC* dc) const;
  void GetTrueRect(RECT* rect) const;
  BOOL SetCursor(CWnd* wnd, UINT hitTest) const;
  int HitTest(CPoint point) const;
  int NormalizeHit(int handle) const;
  // TRUE when the rectangle changed; a cancelled track restores it and sets m_bCancelled.
  BOOL Track(CWnd* wnd, CPoint point, BOOL allowInvert = FALSE, CWnd* clipTo = nullptr);
  BOOL TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert = TRUE);

  virtual void DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd);
  virtual void AdjustRect(int handle, RECT* rect);
  virtual void OnChangedRect(const CRect& oldRect);
  virtual UINT GetHandleMask() const;
  virtual ~CRectTracker2() = default;

  // The shared drawing resources.
  static const CBrush& GetHatchBrush();
  static const CPen& GetDottedPen();
  static HCURSOR GetTrackerCursor(int index);  // 0 .. 9
  static int GetSharedHandleSize();

 protected:
  template <class>
  friend struct RectTrackerCore;

  virtual int GetHandleSize(const RECT* rect = nullptr) const;
  BOOL TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo);
  void Construct();
  int HitTestHandles(CPoint point) const;
  void GetHandleRect(int handle, CRect* rect) const;
  void GetModifyPointers(int handle, long** px, long** py, long* x, long* y);
};
