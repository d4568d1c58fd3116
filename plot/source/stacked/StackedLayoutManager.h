#pragma once
// The layout manager of a stacked plot's view: the base stacked layout over the stacked
// display-type manager and its mediator.
#include "plot/PlotApi.h"
#include "stacked/BaseStackedLayoutManager.h"

class StackedCurveMediator;

class PLOT_API StackedLayoutManager : public BaseStackedLayoutManager {
 public:
  StackedLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context);
  ~StackedLayoutManager() override;

  const BaseStackedCurveMediator* GetMediator() const override;
  BaseStackedCurveMediator* GetMediatorForEdit() override;
  BaseStackedDisplayTypeManager* GetDisplayTypeManagerForEdit() override;
  const BaseStackedDisplayTypeManager* GetDisplayTypeManager() const override;

 private:
  StackedCurveMediator* m_pCurveMediator = nullptr;
};
