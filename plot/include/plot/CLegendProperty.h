#pragma once
// The property server of the curve legend, owned by the legend drawing: where the legend is
// docked, which parts of a curve's label it shows and its table look, on the tab "Legend".
#include "plot/IPlotPropertyServer.h"
#include "plot/PlotApi.h"

class ILegendDataSource;
class IPlotDoc;
class IPlotDrawing;

// Not yet: the tab's rows and their application come with property editing
// («legend and table servers»); until then the server is made, owned and named, and lists no tab.
class PLOT_API CLegendProperty : public IPlotPropertyServer {
 public:
  static constexpr int kLegendTab = 45106;

  CLegendProperty(IPlotDoc* doc, ILegendDataSource* legendSource, IPlotDrawing* legendDrawing);
  ~CLegendProperty() override;
  CLegendProperty(const CLegendProperty&) = delete;
  CLegendProperty& operator=(const CLegendProperty&) = delete;

  // The owner name, a colon and the legend source's name.
  AString GetDisplayName() const override;
  int AppendPropServerInfo(PropServerTabs& servers) override;
  int GetTabType() const { return kLegendTab; }

  IPlotDoc* GetPlotDoc() const { return m_pDoc; }
  ILegendDataSource* GetLegendSource() const { return m_pLegendSource; }
  IPlotDrawing* GetDrawing() const { return m_pDrawing; }

 private:
  IPlotDoc* m_pDoc;
  ILegendDataSource* m_pLegendSource;
  IPlotDrawing* m_pDrawing;
};
