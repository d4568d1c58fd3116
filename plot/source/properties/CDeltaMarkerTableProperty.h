#pragma once
// The property server of the delta-marker table, owned by its table drawing: which columns the
// table shows and its table look, on the tab "Delta Marker Table".
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class IMarkerLegendDataSource;

class PLOT_API CDeltaMarkerTableProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kDeltaMarkerTableTab = 45111;

  CDeltaMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                            IPlotDrawing* tableDrawing);
  ~CDeltaMarkerTableProperty() override;

  // Not yet: the tab's rows and their application come with the «legend and table servers»; until
  // then the tab lists nothing.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kDeltaMarkerTableTab; }

  IMarkerLegendDataSource* GetLegendSource() const { return m_pLegendSource; }

 private:
  IMarkerLegendDataSource* m_pLegendSource;
};
