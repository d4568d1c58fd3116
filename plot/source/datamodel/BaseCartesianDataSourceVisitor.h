#pragma once
// A visitor of the Cartesian plot kinds: sources that are BaseCartesianPlotDataSource reach the
// Cartesian visits through VisitOther; other sources the Cartesian visits ignore.
#include "datamodel/ICartesianPlotDataSourceVisitor.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCartesianDataSourceVisitor : public ICartesianPlotDataSourceVisitor,
                                                public virtual IPlotDataSourceVisitor {
 public:
  ~BaseCartesianDataSourceVisitor() override;
  void VisitOther(IPlotDataSource& source) override;
};
