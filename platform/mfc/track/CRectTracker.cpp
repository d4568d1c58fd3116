/*
 * Binds the framework's tracker class to the shared tracking template: the members pass the
 * tracker itself to RectTrackerCore, which holds the algorithms and calls back through the virtual
 * hooks. An override of AdjustRect, DrawTrackerRect or GetHandleMask in a derived class therefore
 * takes effect inside the shared loop. The state stays in the tracker's own members, so a track
 * leaves its result in m_rect.
 */
#include "mfc/track/CRectTracker.h"

#include "mfc/track/RectTrackerCore.h"

using Core = RectTrackerCore<CRectTracker>;

CRectTracker::CRectTracker() { Construct(); }

CRectTracker::CRectTracker(const RECT* rect, UINT style) {
  // Construct leaves m_rect and m_nStyle alone, so the arguments can be stored after it; a null
  // rect leaves m_rect as its default constructor made it.
  Construct();
  if (rect) m_rect = *rect;
  m_nStyle = style;
}

void CRectTracker::Construct() { Core::Construct(*this); }

int CRectTracker::GetHandleSize(const RECT* rect) const { return Core::GetHandleSize(*this, rect); }

UINT CRectTracker::GetHandleMask() const { return Core::GetHandleMask(*this); }

void CRectTracker::GetTrueRect(RECT* out) const { Core::GetTrueRect(*this, out); }

int CRectTracker::NormalizeHit(int handle) const { return Core::NormalizeHit(*this, handle); }

void CRectTracker::GetHandleRect(int handle, CRect* out) const {
  Core::GetHandleRect(*this, handle, out);
}

int CRectTracker::HitTestHandles(CPoint point) const { return Core::HitTestHandles(*this, point); }

int CRectTracker::HitTest(CPoint point) const { return Core::HitTest(*this, point); }

BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
  return Core::SetCursor(*this, wnd, hitTest);
}

void CRectTracker::GetModifyPointers(int handle, long** px, long** py, long* x, long* y) {
  Core::GetModifyPointers(*this, handle, px, py, x, y);
}

// The rectangle argument is ignored because Core changes m_rect itself, which is also what the
// tracking loop passes.
void CRectTracker::AdjustRect(int handle, RECT*) { Core::AdjustRect(*this, handle); }

void CRectTracker::OnChangedRect(const CRect&) {}

void CRectTracker::DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
  Core::DrawTrackerRect(*this, rect, clipTo, dc, wnd);
}

void CRectTracker::Draw(CDC* dc) const { Core::Draw(*this, dc); }

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  // With no cancelled flag passed, a cancelled track answers FALSE just like one that changed
  // nothing.
  return Core::Track(*this, wnd, point, allowInvert, clipTo, nullptr);
}

BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  return Core::TrackRubberBand(*this, wnd, point, allowInvert, nullptr);
}

BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo) {
  return Core::TrackHandle(*this, handle, wnd, point, clipTo, nullptr);
}
