#pragma once
// The property server of the grid of a rectangular plot, owned by the grid drawing. It edits
// the grid's CartesianGridDescAttribute and CartesianGridRenderAttribute on the "Grid" tab.
#include "plot/CSingleTabPlotPropertyServer.h"
#include "plot/PlotApi.h"

class CartesianGridDataSource;

class PLOT_API CCartesianGridProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kGridTab = 45103;

  // The grid source may be null.
  CCartesianGridProperty(IPlotDoc* doc, CartesianGridDataSource* source,
                         const IPlotDrawing* drawing);
  ~CCartesianGridProperty() override;

  // Not yet: the tab's rows and their application come with the «rectangular plot servers»; until
  // then the tab lists nothing. The owner name, a colon and the grid source's name.
  AString GetDisplayName() const override;
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kGridTab; }

  CartesianGridDataSource* GetGridDataSource() const { return m_pGridDataSource; }

 private:
  CartesianGridDataSource* m_pGridDataSource;
};
