#pragma once
// The mediator of a stacked plot (plot type 21): its stacks are plain stacked curve groups.
#include "plot/PlotApi.h"
#include "stacked/BaseStackedCurveMediator.h"

class PLOT_API StackedCurveMediator : public BaseStackedCurveMediator {
 public:
  StackedCurveMediator(BaseDisplayTypeManager* manager, IViewSubViewProvider* subViews,
                       IPlotDoc* doc);
  ~StackedCurveMediator() override;

  std::unique_ptr<CartesianCurveGroup> CreateStackGroup(long stackID, long subViewID) override;

 private:
  BaseDisplayTypeManager* m_pManager;
};
