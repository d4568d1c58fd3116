#pragma once
// The display-type manager of the Smith contour plot (plot type 8): contour traces on a Smith
// chart. It was made for plot type 8, which the contour base keeps and uses, but it answers 4
// (the Smith chart) wherever it is asked for its plot type, so the chart's stock sources,
// grids and read-outs are the Smith chart's. A Smith contour mediator, link visitor and drawing
// sorter and the polar selection policy.
#include "contour/CContourDisplayTypeManager.h"
#include "plot/PlotApi.h"
#include "plot/PlotType.h"

class PLOT_API CSmithContourDisplayTypeManager : public CContourDisplayTypeManager {
 public:
  explicit CSmithContourDisplayTypeManager(IPlotDoc& doc);

  long GetPlotType() const override { return kPTSmithChartPlot; }

 private:
  DisplayTypeParts MakeParts(IPlotDoc& doc);
};
