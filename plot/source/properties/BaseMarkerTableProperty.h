#pragma once
// What the property servers of the marker table and of the delta-marker table share: each
// serves one tab and edits the render attribute of the plot's coordinate family kept under the
// marker legend source's id. The legend source is the table drawing's, which outlives its server.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class IMarkerLegendDataSource;

class PLOT_API BaseMarkerTableProperty : public CSingleTabPlotPropertyServer {
 public:
  ~BaseMarkerTableProperty() override;

  int GetTabType() const override { return m_tabType; }
  IMarkerLegendDataSource* GetLegendSource() const { return m_pLegendSource; }

 protected:
  BaseMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                          IPlotDrawing* tableDrawing, int tabType);

 private:
  IMarkerLegendDataSource* const m_pLegendSource;
  const int m_tabType;
};
