#pragma once
// What the property servers of the data table share: each serves one tab (the plot-wide "Data
// Table" tab or a column's "Data Filter" tab) and raises, in the plot's change record, the owner
// flags the table's mediator and drawing define and follow.
#include "plot/PlotApi.h"
#include "properties/FixedTabPlotPropertyServer.h"

class PLOT_API DataTableTabProperty : public FixedTabPlotPropertyServer {
 public:
  ~DataTableTabProperty() override;

  using FixedTabPlotPropertyServer::GetProps;
  // The rows of the server's tab, into an empty list; another tab is reported and lists nothing.
  void GetProps(PropList& list, IDesignEditorInstance* context, int tabType, bool listAll) override;

 protected:
  DataTableTabProperty(IPlotDoc* doc, IPlotDataSource* source, BasePlotDrawing* drawing,
                       int tabType);
};
