#pragma once
// The property server of the grid of a polar plot, radiation pattern or Smith chart, owned by
// the grid drawing, on the "Grid" tab.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PolarGridDataSource;

class PLOT_API CPolarGridProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kGridTab = 45103;

  CPolarGridProperty(IPlotDoc* doc, PolarGridDataSource* source, const IPlotDrawing* drawing);
  ~CPolarGridProperty() override;

  // Not yet: the rows of the grid families and the radial axis («polar contour servers»); none
  // until then.
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
  int GetTabType() const override { return kGridTab; }
};
