#pragma once
// Base of the Cartesian stock sources (axes, grid, scroller, x-markers): linking reaches them
// through the plain visitor's VisitOther, and the Cartesian visitors then dispatch them a second
// time through ICartesianPlotDataSourceVisitor.
#include "plot/BasePlotDataSource.h"
#include "plot/PlotApi.h"

class ICartesianPlotDataSourceVisitor;

class PLOT_API BaseCartesianPlotDataSource : public BasePlotDataSource {
 public:
  BaseCartesianPlotDataSource(long id, const AString& name);
  ~BaseCartesianPlotDataSource() override;

  void Accept(IPlotDataSourceVisitor& visitor) override;
  // The second dispatch: the visit of the source's Cartesian kind.
  virtual void Accept(ICartesianPlotDataSourceVisitor& visitor) = 0;
};
