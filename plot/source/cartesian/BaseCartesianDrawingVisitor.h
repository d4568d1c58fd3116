#pragma once
// The drawing visitor of the Cartesian family (sorter, selection policy, statistics, layout):
// a drawing of another kind that is an ICartesianDrawing is sent on to the Cartesian visit of
// its kind; any other drawing of another kind is ignored. The generic visits and the five
// Cartesian visits are the derived visitor's.
#include "cartesian/ICartesianDrawingVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API BaseCartesianDrawingVisitor : public ICartesianDrawingVisitor {
 public:
  ~BaseCartesianDrawingVisitor() override;
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
