#pragma once
// What the views of the rectangular family (the rectangular, Nyquist and Cartesian contour
// plots' views) share beside the Cartesian view base: the Cartesian layout manager over the
// kind's graph sub-view, made once, what such a view lays out by where its kind made none, and
// the marker functions it offers.
#include <memory>

#include "plot/PlotApi.h"

class CartesianLayoutManager;
class IPlotDoc;
class IPlotDrawingLayoutManager;
class IPlotRefreshContext;

namespace CartesianViewLayout {

// Makes the layout manager into `manager` unless it holds one.
PLOT_API void Make(std::unique_ptr<CartesianLayoutManager>& manager, IPlotDoc& doc,
                   IPlotRefreshContext& context, long groupID, long thumbAreaID);
// The view's layout manager; where there is none (a fault, reported) one that lays out nothing
// and is never valid.
PLOT_API IPlotDrawingLayoutManager& Of(CartesianLayoutManager* manager);
// The marker functions the view offers: all four with x-markers, 11 without.
PLOT_API unsigned MarkerFuncs(const IPlotDoc& doc, bool xMarkers);

}  // namespace CartesianViewLayout
