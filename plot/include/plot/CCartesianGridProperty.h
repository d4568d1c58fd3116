#pragma once
// The property server of the grid of a rectangular plot, owned by the grid drawing. It edits
// the grid's CartesianGridDescAttribute and CartesianGridRenderAttribute on the "Grid" tab.
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianGridDataSource;
class IPlotDoc;
class IPlotDrawing;

// Not yet: the tab's rows and their application come with property editing
// («rectangular plot servers»); until then the server is made, owned and named, and lists no tab.
class PLOT_API CCartesianGridProperty : public IPlotPropertyServer {
 public:
  static constexpr int kGridTab = 45103;

  // The grid source may be null.
  CCartesianGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                         const IPlotDrawing* drawing);
  ~CCartesianGridProperty() override;
  CCartesianGridProperty(const CCartesianGridProperty&) = delete;
  CCartesianGridProperty& operator=(const CCartesianGridProperty&) = delete;

  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  CartesianGridDataSource* GetGridDataSource() const { return m_pGridDataSource; }
  const IPlotDrawing* GetDrawing() const { return m_pDrawing; }

 private:
  IPlotDoc* m_pDoc;
  CartesianGridDataSource* m_pGridDataSource;
  const IPlotDrawing* m_pDrawing;
};
