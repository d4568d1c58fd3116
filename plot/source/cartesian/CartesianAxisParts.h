#pragma once
// What a Cartesian axis draws and measures on its own side, by the way it runs, whichever
// plot's axis shows it (the rectangular plot's, the constellation plot's, the Nyquist plot's):
// the X axis hangs its labels below the line and its title under them, a Y axis stands its
// labels beside the line and turns its title on its side at the strip's outer edge. The axis
// drawing (cartesian/CartesianAxisDrawing.h) calls the part of its way; the line and the
// ticks, the probe and the drawn texts are the drawing's own.
#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"

class CartesianAxisDrawing;
class IDraw3DDevice;
class IPlotRefreshContext;
struct RECT;

// The X axis: the line along the bottom edge of the group's grid, minor and major ticks
// hanging below it, a label under every visible major tick, end labels at the ends of the
// visible range when there is room, and the title under the labels. In a constellation plot
// the line follows the data origin of Y1 and the labels hang inside the grid.
class CartesianXAxisPart {
 public:
  static bool Draw(CartesianAxisDrawing& axis, IDraw3DDevice* device, IPlotRefreshContext* context,
                   bool opaquePass);
  // size: the strip height (logical); labelWidth: the widest major label (pixels); overhang:
  // how far labels reach beyond the grid's sides (logical). True when the title is shown.
  static bool GetRequiredLayoutSize(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                    const IPlotRefreshContext& view, int& size, int& labelWidth,
                                    int& overhang);
  // The labels hang below the line as deep as the strip laid out for them.
  static bool GetLabelsInGrid(const CartesianAxisDrawing& axis, IPlotRefreshContext& view,
                              const RECT& grid, const RECT& strip, RECT& labels);
};

// A Y axis (Y1 .. Y4): the vertical line along a side of the grid (Y1, Y3 left; Y2, Y4 right),
// ticks pointing away from the grid, a label beside every visible major tick, end labels when
// there is room, and the title turned on its side at the outer edge of the strip. Clipped to
// the group's sub-view in stacked plots.
class CartesianYAxisPart {
 public:
  static bool Draw(CartesianAxisDrawing& axis, IDraw3DDevice* device, IPlotRefreshContext* context,
                   bool opaquePass);
  // size: the strip width; labelWidth: the widest label; overhang: half the larger of the
  // first and last label heights (all logical). True when the title is shown.
  static bool GetRequiredLayoutSize(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                    const IPlotRefreshContext& view, int& size, int& labelWidth,
                                    int& overhang);
  // The labels stand beside the line, on the strip's side, as wide as the strip.
  static bool GetLabelsInGrid(const CartesianAxisDrawing& axis, IPlotRefreshContext& view,
                              const RECT& grid, const RECT& strip, RECT& labels);
  // Y1 and Y3 stand left of the grid, Y2 and Y4 right.
  static bool IsRightAxis(CartesianAxisType type);
};
