#pragma once
// The property server of the marker table, owned by its table drawing: which columns the table
// shows and its table look, on the tab "Marker Table".
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

class IMarkerLegendDataSource;
class IPlotDoc;
class IPlotDrawing;

// Not yet: the tab's rows and their application come with property editing
// («legend and table servers»); until then the server is made, owned and named, and lists no tab.
class PLOT_API CMarkerTableProperty : public IPlotPropertyServer {
 public:
  static constexpr int kMarkerTableTab = 451110;

  CMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                       IPlotDrawing* tableDrawing);
  ~CMarkerTableProperty() override;
  CMarkerTableProperty(const CMarkerTableProperty&) = delete;
  CMarkerTableProperty& operator=(const CMarkerTableProperty&) = delete;

  // The owner name, a colon and the table source's name.
  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;
  int GetTabType() const { return kMarkerTableTab; }

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  IMarkerLegendDataSource* GetLegendSource() const { return m_pLegendSource; }
  IPlotDrawing* GetDrawing() const { return m_pDrawing; }

 private:
  IPlotDoc* m_pDoc;
  IMarkerLegendDataSource* m_pLegendSource;
  IPlotDrawing* m_pDrawing;
};
