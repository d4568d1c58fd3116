#pragma once
// The property server of the grid of a polar plot, radiation pattern or Smith chart, owned by
// the grid drawing, on the "Grid" tab: the grid labels, the circle grid and angle lines and, on
// a Smith chart, the impedance and admittance grids (each block listed while the plot-wide
// switch shows it), then the radial axis's rows.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PolarGridDataSource;

class PLOT_API CPolarGridProperty : public CSingleTabPlotPropertyServer {
 public:
  CPolarGridProperty(IPlotDoc* doc, PolarGridDataSource* source, const IPlotDrawing* drawing);
  ~CPolarGridProperty() override;

  // No rows at all without the grid's attribute.
  void ListProps(PropList& list, IDesignEditorInstance* context, bool listAll) override;
  // The grid's attribute, then the rho axis attribute.
  int GetAttributesForEdit(std::vector<MUndoableObject*>& attributes) override;
  // Every grid row applies whatever the switches show.
  bool ApplyToAttribute(IPlotAttribute& clone, const Props& props, CPlotVelmarCommandInfo* record,
                        long ownerID) override;
  int GetTabType() const override { return kGridTab; }
};
