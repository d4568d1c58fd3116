/*
 * Turns a mouse point in a rectangle into a move hit, a resize hit or nothing. The point is first
 * sorted into a vertical and a horizontal zone, the pair is looked up as a handle number, and the
 * handle counts only if the caller's set holds it. The one-edge sets and the zone table share one
 * handle numbering, so a change to it must reach both.
 */
#include "probes/ProbeHitUtil.h"

#include "kxcore/diag/Assert.h"
#include "mfc/core/CRect.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"

namespace {

// Along one axis: 1 within the band at the low edge, 3 within the band at the high edge, 2 in
// between; the low edge wins where the bands overlap.
int GetBandZone(long p, long low, long high, int band) {
  // With low 10, high 50 and band 5, 10 to 15 is zone 1, 16 to 45 is zone 2 and 46 to 49 is zone
  // 3.
  if (p <= low + band) return 1;
  return p <= high - band ? 2 : 3;
}

}  // namespace

namespace ProbeHitUtil {

const std::set<int>& GetAllHandles() {
  static const std::set<int> handles{0, 1, 2, 3, 4, 5, 6, 7};
  return handles;
}

const std::set<int>& GetNoHandles() {
  static const std::set<int> handles;
  return handles;
}

const std::set<int>& GetLeftEdgeHandles() {
  static const std::set<int> handles{7};
  return handles;
}

const std::set<int>& GetRightEdgeHandles() {
  static const std::set<int> handles{5};
  return handles;
}

void GetRectZones(const RECT& drawRect, int handleThickness, const POINT& point, int& verticalZone,
                  int& horizontalZone) {
  // Zero in both is the answer for a point outside, so it is written before the test.
  verticalZone = 0;
  horizontalZone = 0;
  const bool inside = drawRect.left <= point.x && point.x < drawRect.right &&
                      drawRect.top <= point.y && point.y < drawRect.bottom;
  if (!inside) return;
  verticalZone = GetBandZone(point.y, drawRect.top, drawRect.bottom, handleThickness);
  horizontalZone = GetBandZone(point.x, drawRect.left, drawRect.right, handleThickness);
}

int GetHandleFromZones(int verticalZone, int horizontalZone) {
  // Rows: vertical zone 1..3; columns: horizontal zone 1..3.
  static constexpr int kHandles[3][3] = {{0, 4, 1}, {7, -1, 5}, {3, 6, 2}};
  // Keeps the zeros of an outside point from indexing the table at -1.
  if (verticalZone < 1 || verticalZone > 3 || horizontalZone < 1 || horizontalZone > 3) return -1;
  return kHandles[verticalZone - 1][horizontalZone - 1];
}

std::unique_ptr<IPlotProbeHit> CreateRectHit(IRectDrawingManipulator* pManip, IPlotDrawing* drawing,
                                             const RECT& rect, int handleThickness,
                                             const POINT& point, const std::set<int>& handles,
                                             bool hoverCursor, bool allowMove, bool movable) {
  if (!KX_ASSERT(pManip)) return nullptr;
  const CRect drawRect(rect);
  int verticalZone = 0;
  int horizontalZone = 0;
  GetRectZones(drawRect, handleThickness, point, verticalZone, horizontalZone);
  if (verticalZone == 0 || horizontalZone == 0) return nullptr;
  // A rectangle too small for a middle between its handles (an item in a window shrunk to a few
  // pixels) offers no handle: the whole of it is its middle.
  if (drawRect.Width() <= 2 * handleThickness || drawRect.Height() <= 2 * handleThickness) {
    // With thickness 5, a width of 10 gives offsets 0 to 5 and 6 to 9 to the two bands and none to
    // the middle; a width of 11 leaves offset 6.
    if (!allowMove) return nullptr;
    return std::make_unique<ProbeRepositionHit>(pManip, drawing, hoverCursor, movable, false);
  }
  // When moves are not allowed, a middle point goes on to the handle lookup, gets -1 there and
  // ends as no hit.
  if (verticalZone == 2 && horizontalZone == 2 && allowMove)
    return std::make_unique<ProbeRepositionHit>(pManip, drawing, hoverCursor, movable, false);
  if (handles.empty()) return nullptr;
  const int handle = GetHandleFromZones(verticalZone, horizontalZone);
  if (handle < 0 || !handles.contains(handle)) return nullptr;
  return std::make_unique<ProbeResizeHit>(pManip, drawing, handle);
}

std::unique_ptr<IPlotProbeHit> CreateRectHit(IRectDrawingManipulator* pManip, IPlotDrawing* drawing,
                                             const RECT& drawRect, int handleThickness,
                                             const POINT& point, bool allowResize, bool hoverCursor,
                                             bool allowMove, bool movable) {
  return CreateRectHit(pManip, drawing, drawRect, handleThickness, point,
                       allowResize ? GetAllHandles() : GetNoHandles(), hoverCursor, allowMove,
                       movable);
}

RECT OutlinePixelRect(const RECT& screenRect) {
  // {10, 20, 30, 40} becomes {10, 19, 31, 40}: under HoldsPixel the top line's row 19 and the
  // right line's column 30 are in, and row 39 is the last.
  return RECT{screenRect.left, screenRect.top - 1, screenRect.right + 1, screenRect.bottom};
}

RECT FillPixelRect(const RECT& screenRect) {
  // Needs no shift, unlike the outline: {10, 20, 30, 40} covers columns 10 to 29 and rows 20 to
  // 39.
  return RECT{screenRect.left, screenRect.top, screenRect.right, screenRect.bottom};
}

bool HoldsPixel(const RECT& pixels, int x, int y) {
  return pixels.left <= x && x < pixels.right && pixels.top <= y && y < pixels.bottom;
}

void GetResizeHandles(int dockKind, std::set<int>& handles) {
  // Each case assigns a whole set, so handles the caller had before are gone.
  switch (dockKind) {
    case 1:
      handles = GetLeftEdgeHandles();
      break;
    case 2:
      handles = GetRightEdgeHandles();
      break;
    default:
      handles = GetAllHandles();
      break;
  }
}

}  // namespace ProbeHitUtil
