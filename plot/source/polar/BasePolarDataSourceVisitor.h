#pragma once
// A visitor of the polar plot kinds: polar stock sources reach the polar visits through
// VisitOther; other sources are ignored there. The further polar kind is no source's.
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/PlotApi.h"
#include "polar/IPolarPlotDataSourceVisitor.h"

class PLOT_API BasePolarDataSourceVisitor : public IPolarPlotDataSourceVisitor,
                                            public virtual IPlotDataSourceVisitor {
 public:
  ~BasePolarDataSourceVisitor() override;
  void VisitOther(IPlotDataSource& source) override;
  // Reported: no source is of this kind.
  void VisitPolarOther(BasePolarPlotDataSource& source) override;
};
