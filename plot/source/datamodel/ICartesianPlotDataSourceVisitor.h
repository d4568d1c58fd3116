#pragma once
// The second dispatch over the Cartesian stock sources.
#include "plot/PlotApi.h"

class BaseCartesianPlotDataSource;

class PLOT_API ICartesianPlotDataSourceVisitor {
 public:
  virtual ~ICartesianPlotDataSourceVisitor();
  virtual void VisitHorizScroller(BaseCartesianPlotDataSource& source) = 0;
  virtual void VisitXMarker(BaseCartesianPlotDataSource& source) = 0;
  virtual void VisitLineAxis(BaseCartesianPlotDataSource& source) = 0;
  virtual void VisitGrid(BaseCartesianPlotDataSource& source) = 0;
  // No Cartesian source calls it; reaching it is reported.
  virtual void VisitCartesianSource(BaseCartesianPlotDataSource& source);
};
