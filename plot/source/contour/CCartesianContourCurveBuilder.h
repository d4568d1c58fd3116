#pragma once
// The contour builder of rectangular axes. The Cartesian transform maps X and Y independently,
// so the grid's nx X coordinates and ny Y coordinates are built as two short curves and the
// drawing receives them as a rectilinear grid.
#include "contour/CContourCurveBuilder.h"
#include "plot/PlotApi.h"

class PLOT_API CCartesianContourCurveBuilder : public CContourCurveBuilder {
 public:
  using CContourCurveBuilder::CContourCurveBuilder;
  ~CCartesianContourCurveBuilder() override;

  bool BuildGridCoordinates(ICurveDrawing& drawing, IProgressMonitor* monitor) override;
};
