#pragma once
// The property server of the marker table, owned by its table drawing: which columns the table
// shows and its table look, on the tab "Marker Table".
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class IMarkerLegendDataSource;

class PLOT_API CMarkerTableProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kMarkerTableTab = 451110;

  CMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                       IPlotDrawing* tableDrawing);
  ~CMarkerTableProperty() override;

  // Not yet: the tab's rows and their application come with the «legend and table servers»; until
  // then the tab lists nothing.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  int GetTabType() const override { return kMarkerTableTab; }

  IMarkerLegendDataSource* GetLegendSource() const { return m_pLegendSource; }

 private:
  IMarkerLegendDataSource* m_pLegendSource;
};
