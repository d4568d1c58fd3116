#pragma once
// The property server of the marker table, owned by its table drawing: which columns the table
// shows and its table look, on the tab "Marker Table". It edits the marker render attribute of
// the plot's coordinate family kept under the marker legend source's id; a plot without such a
// family (the data table) lists and edits nothing.
#include "plot/PlotApi.h"
#include "properties/BaseMarkerTableProperty.h"

class PLOT_API CMarkerTableProperty : public BaseMarkerTableProperty {
 public:
  CMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                       IPlotDrawing* tableDrawing);
  ~CMarkerTableProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // A "Show " row of any of the plot's marker quantities is taken, listed or not.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
};
