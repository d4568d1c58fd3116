#pragma once
// A property server of one tab that is chosen when the server is made: the servers whose tab
// is a constructor argument (the marker tables, the data table's, the one-tab servers over a
// kind's mediator) keep it here.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PLOT_API FixedTabPlotPropertyServer : public CSingleTabPlotPropertyServer {
 public:
  int GetTabType() const override { return m_tabType; }

 protected:
  FixedTabPlotPropertyServer(IPlotDoc* doc, IPlotDataSource* source, BasePlotDrawing* drawing,
                             int tabType)
      : CSingleTabPlotPropertyServer(doc, source, drawing), m_tabType(tabType) {}

 private:
  const int m_tabType;
};
