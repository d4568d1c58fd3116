#pragma once
// Places the parts of one Cartesian curve group inside the rectangle the layout manager gives
// it (plot area, X axis strip under it, up to four Y axis strips, x-marker text boxes and the
// horizontal scroller), sized from what the drawings measure; then chooses each axis's tick
// spacing and label format for the view's current camera; and aligns the plot areas and Y axis
// strips of groups stacked in one view. Inconsistent inputs write a "[Bug]" developer text and
// stop early.
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "cartesian/CartesianLayoutData.h"
#include "mfc/core/CRect.h"
#include "plot/PlotApi.h"

class CartesianCurveGroupLayoutAttribute;
class CartesianDrawingStats;
class ICartesianAxisLayoutDrawing;
class ICartesianHorizScrollerLayoutDrawing;
class ICartesianXMarkerLayoutDrawing;
class IDraw3DDevice;
class IPlotRefreshContext;

namespace CartesianLayoutHelper {

using AxisDrawings = std::array<ICartesianAxisLayoutDrawing*, CartesianLayoutData::kNumAxes>;
using AxisValues = std::array<int, CartesianLayoutData::kNumAxes>;

// The drawings of one curve group, as the layout manager's drawing statistics collect them.
// yAxes is indexed by axis type; slot 0 (the X axis's) stays null.
struct GroupDrawings {
  ICartesianAxisLayoutDrawing* xAxis = nullptr;
  AxisDrawings yAxes{};
  std::vector<ICartesianXMarkerLayoutDrawing*> xMarkers;
  ICartesianHorizScrollerLayoutDrawing* scroller = nullptr;
  // The owner moves the X band, the x-marker boxes and the scroller under the rows itself (a
  // stacked plot's X-axis stack, laid out in a strip of its own): a squeeze keeps their sizes.
  bool bandsPlacedByOwner = false;
};

// The tick formats of the record's axes whose spacing is computed, as the group publishes them;
// null when no axis has one.
PLOT_API std::unique_ptr<CartesianCurveGroupLayoutAttribute> MakeTickFormatAttribute(
    const CartesianLayoutData& layout);
// The drawings the group layout measures, as the statistics found them.
PLOT_API GroupDrawings CollectGroupDrawings(const CartesianDrawingStats& stats);
// Lays the group out in `available`, leaving beside it the room the allowances say the
// manager already keeps. False, with the record unchanged, for a scroller or x-markers
// without an X axis.
PLOT_API bool LayoutCartesian(IDraw3DDevice* device, const CRect& available,
                              const IPlotRefreshContext& context, const GroupDrawings& drawings,
                              int rightAllowance, int leftAllowance, CartesianLayoutData& layout);
// The tick spacing and label format of every axis of a laid-out group; rectangles stay.
PLOT_API bool LayoutGroupTickSpacing(CartesianLayoutData& layout, IDraw3DDevice* device,
                                     const IPlotRefreshContext& context,
                                     const GroupDrawings& drawings);
// Resets the five tick layouts and fills those of the axes present from the current camera of
// the group's sub-view in the context's view.
PLOT_API void LayoutTickSpacing(CartesianLayoutData& layout, IDraw3DDevice* device,
                                const IPlotRefreshContext& context,
                                ICartesianAxisLayoutDrawing* xAxis, const AxisDrawings& yAxes);
// With two or more records: common plot left and right edges (the innermost), and each Y axis
// strip as wide as its widest non-empty one, placed against the common edges.
PLOT_API void AlignGroupLayouts(std::map<long, CartesianLayoutData>& layouts);
// The strip sizes (X height, Y widths), widest labels, X overhang and largest Y overhang (at
// least 0) of the axes present; absent axes measure 0.
PLOT_API void GetAllAxisDims(IDraw3DDevice* device, const IPlotRefreshContext& context,
                             ICartesianAxisLayoutDrawing* xAxis, const AxisDrawings& yAxes,
                             int& xOverhang, int& yOverhang, AxisValues& sizes,
                             AxisValues& widestLabels);

}  // namespace CartesianLayoutHelper
