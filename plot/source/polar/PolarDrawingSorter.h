#pragma once
// The drawing order of the polar family: the chart's own drawings (grid, circle axis) go with
// the header group, below the curves; every other drawing is sorted as the base sorts it.
#include "engine/BaseDrawingSorter.h"
#include "plot/PlotApi.h"

class PLOT_API PolarDrawingSorter : public BaseDrawingSorter {
 public:
  PolarDrawingSorter();
  ~PolarDrawingSorter() override;

  void VisitDrawing(const IPlotDrawing& drawing) override;
};
