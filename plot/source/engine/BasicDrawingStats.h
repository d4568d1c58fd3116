#pragma once
// Drawing statistics for code that does not care about the plot kinds' own drawings.
#include "engine/BaseDrawingStats.h"
#include "plot/PlotApi.h"

class PLOT_API BasicDrawingStats : public BaseDrawingStats {
 public:
  ~BasicDrawingStats() override;
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
