#pragma once
// The drawing order of the polar family: the chart's own drawings (grid, circle axis) go with
// the header group, in the order visited, below the curves; every other drawing is sorted as
// the base sorts it.
#include "engine/BaseDrawingSorter.h"
#include "plot/PlotApi.h"
#include "polar/BasePolarDrawingVisitor.h"

class PLOT_API PolarDrawingSorter : public BaseDrawingSorter, public BasePolarDrawingVisitor {
 public:
  PolarDrawingSorter();
  ~PolarDrawingSorter() override;

  void VisitGridDrawing(const PolarGridDrawing& drawing) override;
  void VisitCircleAxisDrawing(const PolarCircleAxisDrawing& drawing) override;
};
