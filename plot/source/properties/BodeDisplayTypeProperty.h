#pragma once
// The plot-wide property server of a Bode plot, made by the display-type manager with the
// document and the Bode curve mediator, and owned by it.
#include "plot/PlotApi.h"
#include "properties/CPlotPropertyServer.h"

class BodeCurveMediator;

class PLOT_API BodeDisplayTypeProperty : public CPlotPropertyServer {
 public:
  BodeDisplayTypeProperty(IPlotDoc* doc, BodeCurveMediator* mediator);
  ~BodeDisplayTypeProperty() override;

  // The owner name, a colon and "BodeDisplayTypeProperty".
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int CollectTabTypes(std::vector<int>& tabTypes) override;

  BodeCurveMediator* GetMediator() const { return m_pMediator; }

 private:
  BodeCurveMediator* m_pMediator;
};
