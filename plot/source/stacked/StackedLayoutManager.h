#pragma once
// The layout manager of a stacked plot's view: the base stacked layout over the plot's
// stack-type display-type manager and its stacked mediator, whichever kind of rows it holds.
#include "plot/PlotApi.h"
#include "stacked/BaseStackedLayoutManager.h"

class PLOT_API StackedLayoutManager : public BaseStackedLayoutManager {
 public:
  StackedLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~StackedLayoutManager() override;

  const BaseStackedCurveMediator* GetMediator() const override;
  BaseStackedCurveMediator* GetMediatorForEdit() override;
  BaseStackedDisplayTypeManager* GetDisplayTypeManagerForEdit() override;
  const BaseStackedDisplayTypeManager* GetDisplayTypeManager() const override;

 private:
  BaseStackedCurveMediator* m_pCurveMediator = nullptr;
};
