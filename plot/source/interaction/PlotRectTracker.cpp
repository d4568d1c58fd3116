/*
 * Limits a rectangle while it is moved or resized. The setters come before tracking: they store
 * the limits in pixels together with the client rectangle and the item's starting rectangle.
 * AdjustRect then corrects each proposed rectangle, first for size and then for visibility, and
 * OnChangedRect renews the last rectangle, from which later corrections are measured. The handle
 * number decides which edges may be corrected, so that the edges opposite the dragged ones stay
 * fixed during a resize.
 */
#include "interaction/PlotRectTracker.h"

#include <cstdlib>

#include "kxcore/diag/Assert.h"
#include "mfc/wnd/CWnd.h"
#include "plot/ICoordinateMapper.h"
#include "probes/ProbeHitUtil.h"
#include "probes/ZeroCheck.h"

namespace {

// Which edges a handle moves (handles 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left,
// 4 top, 5 right, 6 bottom, 7 left).
bool MovesLeft(int handle) { return handle == 0 || handle == 3 || handle == 7; }
bool MovesRight(int handle) { return handle == 1 || handle == 2 || handle == 5; }
bool MovesTop(int handle) { return handle == 0 || handle == 1 || handle == 4; }
bool MovesBottom(int handle) { return handle == 2 || handle == 3 || handle == 6; }

RECT ClientRectOf(CWnd* wnd) {
  CRect client(0, 0, 0, 0);
  // Without a window the result is the empty rectangle at the origin.
  if (wnd && wnd->GetSafeHwnd()) wnd->GetClientRect(&client);
  return client;
}

}  // namespace

PlotRectTracker::PlotRectTracker() = default;

PlotRectTracker::PlotRectTracker(const RECT* rect, UINT style) : CRectTracker2(rect, style) {}

void PlotRectTracker::SetPositionConstraints(int mode, int left, int top, int right, int bottom,
                                             const ICoordinateMapper& mapper,
                                             const IDraw3DDevice* device,
                                             const RectPositionConstraints& constraints,
                                             CWnd* wnd) {
  m_lastRect = RECT{left, top, right, bottom};
  m_bPositionConstraints = true;
  m_positionConstraints = constraints;
  m_mode = mode;
  m_clientRect = ClientRectOf(wnd);
  const RectPositionConstraints& c = m_positionConstraints;
  // The limits are stored before this test, so a rejected set can still be read through the
  // getter, unconverted, but AdjustRect does not apply it.
  if (c.m_minVisibleTop < 0 || c.m_minVisibleBottom < 0 || c.m_minVisibleLeft < 0 ||
      c.m_minVisibleRight < 0) {
    PLOT_CHECK_ZERO();
    m_bPositionConstraints = false;
    return;
  }
  m_positionConstraints.ToPixels(mapper, device);
}

void PlotRectTracker::SetSizeConstraints(const RECT& rect, const IDraw3DDevice* device,
                                         const ICoordinateMapper& mapper,
                                         const RectSizeConstraints& constraints, CWnd* wnd) {
  // The old limits go first, so a call with no constraints switches size limiting off. In that
  // case the last and client rectangles are left alone.
  m_sizeConstraint.ClearAll();
  if (!constraints.HasAnyConstraint()) return;
  m_clientRect = ClientRectOf(wnd);
  m_lastRect = rect;
  const int w = static_cast<int>(rect.right - rect.left);
  const int h = static_cast<int>(rect.bottom - rect.top);
  m_sizeConstraint = constraints;
  // The conversion works on the member's copy and must precede the comparisons below, because w
  // and h are pixels.
  m_sizeConstraint.ToPixels(mapper, device);
  RectSizeConstraints& s = m_sizeConstraint;
  int value = 0;
  // The item's starting size never breaks its own limits. An empty rectangle (an item shown with
  // no size, in a window shrunk to a pixel or two) loosens neither: a drag grows it to them.
  if (s.GetMinX(value) && value > w && w > 0) s.SetMinX(w, false);
  if (s.GetMinY(value) && value > h && h > 0) s.SetMinY(h, false);
  // An item 80 wide with a maximum of 60 gets a maximum of 80, just as a minimum of 100 above
  // becomes 80. No test for an empty item is needed here: a maximum that is not negative is never
  // below a width of 0.
  if (s.GetMaxX(value) && value < w) s.SetMaxX(w, false);
  if (s.GetMaxY(value) && value < h) s.SetMaxY(h, false);
  int minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
  // KX_ASSERT is used for its result as well, so a crossed pair is dropped after being reported.
  // Both go, because with a minimum of 100 and a maximum of 50 no width could satisfy the pair.
  if (s.GetMinX(minWidth) && s.GetMaxX(maxWidth) && !KX_ASSERT(maxWidth >= minWidth)) {
    s.ClearMinX();
    s.ClearMaxX();
  }
  if (s.GetMinY(minHeight) && s.GetMaxY(maxHeight) && !KX_ASSERT(maxHeight >= minHeight)) {
    s.ClearMinY();
    s.ClearMaxY();
  }
}

bool PlotRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, CWnd* clipTo) {
  return CRectTracker2::TrackHandle(handle, wnd, point, clipTo) == TRUE;
}

void PlotRectTracker::DrawTrackerRect(const RECT* rect, CWnd* clipTo, CDC* dc, CWnd* wnd) {
  if (!rect) return;
  // Works on a normalized copy, so a rectangle whose edges have crossed is drawn properly while
  // the caller's stays as it was.
  CRect box(*rect);
  box.NormalizeRect();
  const RECT drawn = ProbeHitUtil::OutlinePixelRect(box);
  CRectTracker2::DrawTrackerRect(&drawn, clipTo, dc, wnd);
}

void PlotRectTracker::AdjustRect(int handle, RECT* rect) {
  if (!rect) return;
  // Size comes first, so the visibility test sees the rectangle with its size already corrected.
  if (m_sizeConstraint.HasAnyConstraint()) ApplySizeLimits(handle, *rect);
  if (m_bPositionConstraints) ApplyPositionLimits(handle, *rect);
}

void PlotRectTracker::ApplySizeLimits(int handle, RECT& r) const {
  const RectSizeConstraints& s = m_sizeConstraint;
  KX_ASSERT(!s.IsMinWidthConstraintLogical() && !s.IsMaxWidthConstraintLogical());
  KX_ASSERT(!s.IsMinHeightConstraintLogical() && !s.IsMaxHeightConstraintLogical());
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  const bool hasMinX = s.GetMinX(minX), hasMaxX = s.GetMaxX(maxX);
  const bool hasMinY = s.GetMinY(minY), hasMaxY = s.GetMaxY(maxY);
  // Measured once, before any edge moves. That is enough because a handle moves at most one
  // vertical and one horizontal edge, so neither correction changes the other's measure.
  const long w = r.right - r.left, h = r.bottom - r.top;
  // The edge opposite the dragged one is the anchor. With right at 200, a minimum of 50 and left
  // dragged to 170, the width of 30 is too small and left goes back to 150.
  if (MovesLeft(handle)) {
    if (hasMinX && w < minX)
      r.left = r.right - minX;
    else if (hasMaxX && w > maxX)
      r.left = r.right - maxX;
  }
  if (MovesRight(handle)) {
    if (hasMinX && w < minX)
      r.right = r.left + minX;
    else if (hasMaxX && w > maxX)
      r.right = r.left + maxX;
  }
  if (MovesTop(handle)) {
    if (hasMinY && h < minY)
      r.top = r.bottom - minY;
    else if (hasMaxY && h > maxY)
      r.top = r.bottom - maxY;
  }
  if (MovesBottom(handle)) {
    if (hasMinY && h < minY)
      r.bottom = r.top + minY;
    else if (hasMaxY && h > maxY)
      r.bottom = r.top + maxY;
  }
}

void PlotRectTracker::ApplyPositionLimits(int handle, RECT& r) const {
  const RECT& c = m_clientRect;
  const RectPositionConstraints& m = m_positionConstraints;
  // A move shifts both edges of an axis by the same amount, so the size is kept. With the client's
  // right edge at 800, a left margin of 20 and the item's left at 790, dx is 800 - 810 = -10 and
  // left becomes 780.
  if (m_mode == kMove) {
    long dx = 0, dy = 0;
    if (r.left + m.m_minVisibleLeft > c.right)
      dx = c.right - (r.left + m.m_minVisibleLeft);
    else if (c.left + m.m_minVisibleRight > r.right)
      dx = c.left + m.m_minVisibleRight - r.right;
    // The vertical axis is tested on its own, so an item dragged out past a corner is brought back
    // on both axes.
    if (r.top + m.m_minVisibleTop > c.bottom)
      dy = c.bottom - (r.top + m.m_minVisibleTop);
    else if (c.top + m.m_minVisibleBottom > r.bottom)
      dy = c.top + m.m_minVisibleBottom - r.bottom;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return;
  }
  if (m_mode != kResize) {
    PLOT_CHECK_ZERO();
    return;
  }
  const RECT& L = m_lastRect;
  // A resize corrects only the dragged edge, and by no more than its distance from the same edge
  // of m_lastRect. With the client's right at 800, a margin of 20, left at 795 and the last left
  // at 790, the excess is 15 but the edge moves back by 5, to 790. An item that already showed
  // less than its margin is therefore not forced inside by a resize.
  if (MovesLeft(handle) && r.left + m.m_minVisibleLeft > c.right) {
    r.left -= std::min<long>(r.left + m.m_minVisibleLeft - c.right, std::labs(r.left - L.left));
  } else if (MovesRight(handle) && c.left + m.m_minVisibleRight > r.right) {
    r.right += std::min<long>(c.left + m.m_minVisibleRight - r.right, std::labs(L.right - r.right));
  }
  if (MovesTop(handle) && r.top + m.m_minVisibleTop > c.bottom) {
    r.top -= std::min<long>(r.top + m.m_minVisibleTop - c.bottom, std::labs(L.top - r.top));
    // No handle moves both top and bottom, so nothing is left to test.
    return;
  }
  if (MovesBottom(handle) && c.top + m.m_minVisibleBottom > r.bottom)
    r.bottom +=
        std::min<long>(c.top + m.m_minVisibleBottom - r.bottom, std::labs(L.bottom - r.bottom));
}

// Keeps m_lastRect in step with the tracked rectangle; the resize branch of ApplyPositionLimits
// measures its corrections against it.
void PlotRectTracker::OnChangedRect(const CRect&) { GetTrueRect(&m_lastRect); }
