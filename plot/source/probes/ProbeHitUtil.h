#pragma once
// The move and resize hits of a rectangle under the mouse. The rectangle and the point are in
// one pixel space with y growing down; the rectangle holds a point when left <= x < right and
// top <= y < bottom. Each side has a band of the handle thickness: zone 1 is the top (left)
// band, 3 the bottom (right) band, 2 between them.
#include <memory>
#include <set>

#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDrawing;
class IPlotProbeHit;
class IRectDrawingManipulator;

namespace ProbeHitUtil {

// The resize handles (0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right,
// 6 bottom, 7 left), built on first use and kept for the process.
PLOT_API const std::set<int>& GetAllHandles();
PLOT_API const std::set<int>& GetNoHandles();
PLOT_API const std::set<int>& GetLeftEdgeHandles();   // {7}
PLOT_API const std::set<int>& GetRightEdgeHandles();  // {5}

// Vertical and horizontal zone of the point; both 0 when the point is outside.
PLOT_API void GetRectZones(const RECT& drawRect, int handleThickness, const POINT& point,
                           int& verticalZone, int& horizontalZone);
// The handle of a pair of zones; -1 for the middle (2, 2) or a point outside.
PLOT_API int GetHandleFromZones(int verticalZone, int horizontalZone);

// A ProbeRepositionHit in the middle when moves are allowed, a ProbeResizeHit on a band whose
// handle is in the set, else nothing. The manipulator must be given.
PLOT_API std::unique_ptr<IPlotProbeHit> CreateRectHit(IRectDrawingManipulator* pManip,
                                                      IPlotDrawing* drawing, const RECT& drawRect,
                                                      int handleThickness, const POINT& point,
                                                      const std::set<int>& handles,
                                                      bool hoverCursor, bool allowMove,
                                                      bool movable);
// As above with all handles (allowResize true) or none.
PLOT_API std::unique_ptr<IPlotProbeHit> CreateRectHit(IRectDrawingManipulator* pManip,
                                                      IPlotDrawing* drawing, const RECT& drawRect,
                                                      int handleThickness, const POINT& point,
                                                      bool allowResize, bool hoverCursor,
                                                      bool allowMove, bool movable);

// The screen pixels that an outline drawn along a device rectangle covers, from the rectangle
// the view's DeviceToScreenRect makes of it: a line at device y lies on the pixel row whose lower
// edge is y, the row above the one that y names on the screen, and a line at device x on column
// x. So the outline's top row and right column are inside the answer, as its other two sides
// are.
PLOT_API RECT OutlinePixelRect(const RECT& screenRect);
// The screen pixels that a rectangle filled over a device rectangle covers (a drop shadow), from
// the rectangle the view's DeviceToScreenRect makes of it.
PLOT_API RECT FillPixelRect(const RECT& screenRect);
// Whether a pixel rectangle (left <= x < right, top <= y < bottom) holds pixel (x, y).
PLOT_API bool HoldsPixel(const RECT& pixels, int x, int y);

// Copies the handle set of a dock kind into the caller's set: 1 (docked left) the left edge
// only, 2 (docked right) the right edge only, any other kind all handles. A docked table is
// resized only at its inner edge.
PLOT_API void GetResizeHandles(int dockKind, std::set<int>& handles);

}  // namespace ProbeHitUtil
