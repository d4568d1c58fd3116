#pragma once
// The property server of the curve legend, owned by the legend drawing: where the legend is
// docked, which parts of a curve's label it shows and its table look, on the tab "Legend".
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class ILegendDataSource;

class PLOT_API CLegendProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kLegendTab = 45106;

  CLegendProperty(IPlotDoc* doc, ILegendDataSource* legendSource, IPlotDrawing* legendDrawing);
  ~CLegendProperty() override;

  // Not yet: the tab's rows and their application come with the «legend and table servers»; until
  // then the tab lists nothing.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kLegendTab; }

  ILegendDataSource* GetLegendSource() const { return m_pLegendSource; }

 private:
  ILegendDataSource* m_pLegendSource;
};
