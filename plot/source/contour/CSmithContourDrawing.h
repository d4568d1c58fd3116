#pragma once
// The drawing of one contour trace on a Smith chart: the contour drawing's level lines, drawn in
// the chart's units under the polar group's sub-view context, and no mask overlay.

#include "contour/CContourDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API CSmithContourDrawing : public CContourDrawing {
 public:
  // As the contour drawing: with the given property server or a contour one of its own.
  using CContourDrawing::CContourDrawing;
  ~CSmithContourDrawing() override;

  // The level lines under the chart's context; without one (no laid-out grid) they draw
  // without it.
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  using CContourDrawing::Draw;
  bool DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context, int unused) override;
};
