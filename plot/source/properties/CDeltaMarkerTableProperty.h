#pragma once
// The property server of the delta-marker table, owned by its table drawing: which difference,
// slope and inverted-slope columns the table shows and its table look, on the tab "Delta Marker
// Table". It edits the delta-marker render attribute of the plot's coordinate family kept under
// the table source's id; a plot without such a family (the data table) lists and edits nothing.
#include "plot/PlotApi.h"
#include "properties/BaseMarkerTableProperty.h"

class PLOT_API CDeltaMarkerTableProperty : public BaseMarkerTableProperty {
 public:
  CDeltaMarkerTableProperty(IPlotDoc* doc, IMarkerLegendDataSource* legendSource,
                            IPlotDrawing* tableDrawing);
  ~CDeltaMarkerTableProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // A "Delta ", "Slope " or "Invert Slope " row of "Y" or of any of the plot's marker
  // quantities is taken, listed or not.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
};
