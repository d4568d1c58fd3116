#pragma once
// The plot-wide property server of the rectangular plot (the "Cartesian" tab: the horizontal
// scroll bar under the graph), made by the display-type manager with the document and the curve
// mediator, and owned by it.
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;
class IPlotDoc;

// Not yet: the scroll bar rows and their application come with property editing
// («rectangular plot servers»); until then the server is made, owned and named, and lists no tab.
class PLOT_API CartesianDisplayTypeProperty : public IPlotPropertyServer {
 public:
  // The "Cartesian" tab.
  static constexpr int kCartesianTab = 45127;

  CartesianDisplayTypeProperty(IPlotDoc* doc, CartesianCurveMediator* mediator);
  ~CartesianDisplayTypeProperty() override;
  CartesianDisplayTypeProperty(const CartesianDisplayTypeProperty&) = delete;
  CartesianDisplayTypeProperty& operator=(const CartesianDisplayTypeProperty&) = delete;

  // The owner name, a colon and "CartesianDisplayTypeProperty".
  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  CartesianCurveMediator* GetMediator() const { return m_pMediator; }

 private:
  IPlotDoc* m_pDoc;
  CartesianCurveMediator* m_pMediator;
};
