#pragma once
// The plot-wide property server of a stacked plot, made by the display-type manager with the
// document and the stacked curve mediator, and owned by it.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class StackedCurveMediator;

class PLOT_API StackedDisplayTypeProperty : public CPlotPropertyServer {
 public:
  StackedDisplayTypeProperty(IPlotDoc* doc, StackedCurveMediator* mediator);
  ~StackedDisplayTypeProperty() override;

  // The owner name, a colon and "StackedDisplayTypeProperty".
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  StackedCurveMediator* GetMediator() const { return m_pMediator; }

 private:
  StackedCurveMediator* m_pMediator;
};
