/*
 * Turns the framework's rectangle tracker into a one-edge drag by calling TrackHandle directly, so
 * no hit test decides which handle moves.
 */
#include "interaction/CGridResizeTracker.h"

CGridResizeTracker::CGridResizeTracker() { m_sizeMin.cx = 0; }

CGridResizeTracker::CGridResizeTracker(bool vertical, const RECT* rect, UINT style)
    : CRectTracker(rect, style), m_bVertical(vertical) {
  m_sizeMin.cx = 0;
}

bool CGridResizeTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  m_bAllowInvert = allowInvert;
  return TrackHandle(m_bVertical ? hitRight : hitBottom, wnd, point, clipTo) == TRUE;
}
