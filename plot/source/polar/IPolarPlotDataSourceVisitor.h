#pragma once
// The second dispatch over the polar chart's own sources: the grid, the circle axis, and a
// further kind that no source calls.
#include "plot/PlotApi.h"

class PolarCircleAxisDataSource;
class PolarGridDataSource;
class BasePolarPlotDataSource;

class PLOT_API IPolarPlotDataSourceVisitor {
 public:
  virtual ~IPolarPlotDataSourceVisitor();
  virtual void VisitPolarGrid(PolarGridDataSource& source) = 0;
  virtual void VisitPolarCircleAxis(PolarCircleAxisDataSource& source) = 0;
  virtual void VisitPolarOther(BasePolarPlotDataSource& source) = 0;
};
