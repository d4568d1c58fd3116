#pragma once
// The property server of the angle axis of a polar plot, radiation pattern or Smith chart, owned
// by the axis drawing, on the "Axis" tab.
#include "plot/PlotApi.h"
#include "properties/CSingleTabPlotPropertyServer.h"

class PolarCircleAxisDataSource;

class PLOT_API CPolarCircleAxisProperty : public CSingleTabPlotPropertyServer {
 public:
  static constexpr int kAxisTab = 45102;

  CPolarCircleAxisProperty(IPlotDoc* doc, PolarCircleAxisDataSource* source,
                           const IPlotDrawing* drawing);
  ~CPolarCircleAxisProperty() override;

  // Not yet: the rows of the angle and radial axes («polar contour servers»); none until then.
  void ListProps(PropList&, IDesignEditorInstance*, bool) override {}
  int GetTabType() const override { return kAxisTab; }
};
