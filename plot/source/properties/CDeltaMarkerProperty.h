#pragma once
// The property server of one delta marker, owned by its drawing: which two markers it measures
// between, chosen by name on the one tab "Delta Marker" and checked together before the edit
// is committed.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class IDeltaMarkerDataSource;

class PLOT_API CDeltaMarkerProperty : public CSingleTabPlotPropertyServer {
 public:
  // The drawing is the owner; neither it nor the source is owned.
  CDeltaMarkerProperty(IPlotDoc* doc, IDeltaMarkerDataSource* source, const IPlotDrawing* drawing);
  ~CDeltaMarkerProperty() override;

  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // Both markers and the edited delta marker together: same marker twice, markers whose
  // read-outs differ in units, or a marker that does not exist refuse the edit.
  bool CheckDataSourceClone(IPlotDataSource& clone) override;
  bool ApplyToDataSourceClone(bool& checkNames, IPlotDataSource& clone,
                              const Props& props) override;
  int GetTabType() const override { return kDeltaMarkerTab; }
};
