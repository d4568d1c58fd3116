#pragma once
// The property server of the grid of a Nyquist plot, owned by the grid drawing, on the "Grid"
// tab.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class CartesianGridDataSource;

class PLOT_API CNyquistGridProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kGridTab = 45103;

  CNyquistGridProperty(IPlotDoc* doc, CartesianGridDataSource* source, const IPlotDrawing* drawing);
  ~CNyquistGridProperty() override;

  // Not yet: the rows of the extent lines («polar contour servers»); none until then.
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
  int GetTabType() const override { return kGridTab; }
};
