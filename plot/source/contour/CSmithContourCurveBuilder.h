#pragma once
// The contour builder of the Smith chart. The chart's transform is not separable, so every grid
// node is built: the drawing receives nx * ny (x, y) pairs, node (i, j) at index j * nx + i, a
// curvilinear grid. Under the chart's polar transform the grid's angle is in degrees.
#include <vector>

#include "contour/CContourCurveBuilder.h"
#include "plot/PlotApi.h"

class PLOT_API CSmithContourCurveBuilder : public CContourCurveBuilder {
 public:
  using CContourCurveBuilder::CContourCurveBuilder;
  ~CSmithContourCurveBuilder() override;

  bool BuildGridCoordinates(ICurveDrawing& drawing, IProgressMonitor* monitor) override;

  // Whether angles (degrees, in grid order) go once round the chart but for a last step back
  // to the first that is no wider than their widest step: then the grid closes across the
  // seam. Angles that already reach the first one again (-180 .. 180), that do not rise or fall
  // steadily, or that leave a wider gap do not close.
  static bool AnglesGoRound(const std::vector<double>& degrees);
};
