#pragma once
// The contour builder of the Smith chart. The chart's transform is not separable, so every grid
// node is built: the drawing receives nx * ny (x, y) pairs, node (i, j) at index j * nx + i, a
// curvilinear grid. Under the chart's polar transform the grid's angle is in degrees.
#include "contour/CContourCurveBuilder.h"
#include "plot/PlotApi.h"

class PLOT_API CSmithContourCurveBuilder : public CContourCurveBuilder {
 public:
  using CContourCurveBuilder::CContourCurveBuilder;
  ~CSmithContourCurveBuilder() override;

  bool BuildGridCoordinates(ICurveDrawing& drawing, IProgressMonitor* monitor) override;
};
