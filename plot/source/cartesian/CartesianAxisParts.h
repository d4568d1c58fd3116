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

// Which way an axis runs: the X axis along the bottom edge of the grid, a Y axis up one of its
// sides.
enum class CartesianAxisRun { kX, kY };

// The steps each way has, with one shape for both.
using CartesianAxisDrawStep = bool(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                   IPlotRefreshContext* context, bool opaquePass);
// size: the strip's depth; labelWidth: the widest label; overhang: how far the labels reach
// beyond the grid along the axis (each way says in what units). True when the title is shown.
using CartesianAxisLayoutSizeStep = bool(CartesianAxisDrawing& axis, IDraw3DDevice* device,
                                         const IPlotRefreshContext& view, int& size,
                                         int& labelWidth, int& overhang);
// Where the labels stand in the grid, beside the strip laid out for them.
using CartesianAxisLabelsStep = bool(const CartesianAxisDrawing& axis, IPlotRefreshContext& view,
                                     const RECT& grid, const RECT& strip, RECT& labels);

// The part of the axes that run one way.
template <CartesianAxisRun Run>
class CartesianAxisPart {
 public:
  static CartesianAxisDrawStep Draw;
  static CartesianAxisLayoutSizeStep GetRequiredLayoutSize;
  static CartesianAxisLabelsStep GetLabelsInGrid;
};

// The X axis: the line along the bottom edge of the group's grid, minor and major ticks
// hanging below it, a label under every visible major tick, end labels at the ends of the
// visible range when there is room, and the title under the labels. In a constellation plot
// the line follows the data origin of Y1 and the labels hang inside the grid. Its layout size
// is the strip height (logical), the widest major label (pixels) and how far labels reach
// beyond the grid's sides (logical); its labels hang below the line as deep as the strip.
using CartesianXAxisPart = CartesianAxisPart<CartesianAxisRun::kX>;

// A Y axis (Y1 .. Y4): the vertical line along a side of the grid (Y1, Y3 left; Y2, Y4 right),
// ticks pointing away from the grid, a label beside every visible major tick, end labels when
// there is room, and the title turned on its side at the outer edge of the strip. Clipped to
// the group's sub-view in stacked plots. Its layout size is the strip width, the widest label
// and half the larger of the first and last label heights (all logical); its labels stand
// beside the line, on the strip's side, as wide as the strip.
using CartesianYAxisPart = CartesianAxisPart<CartesianAxisRun::kY>;

// Each way's steps are its own, defined beside its drawing (cartesian/CartesianXAxisDrawing.cpp,
// cartesian/CartesianYAxisDrawing.cpp); declared here, so that every caller calls those.
template <>
CartesianAxisDrawStep CartesianXAxisPart::Draw;
template <>
CartesianAxisLayoutSizeStep CartesianXAxisPart::GetRequiredLayoutSize;
template <>
CartesianAxisLabelsStep CartesianXAxisPart::GetLabelsInGrid;
template <>
CartesianAxisDrawStep CartesianYAxisPart::Draw;
template <>
CartesianAxisLayoutSizeStep CartesianYAxisPart::GetRequiredLayoutSize;
template <>
CartesianAxisLabelsStep CartesianYAxisPart::GetLabelsInGrid;
