#pragma once
// The drawing visitor of the polar family (sorter, statistics, layout): a drawing of another
// kind that is an IPolarDrawing is sent on to the polar visit of its kind; any other drawing of
// another kind is ignored.
#include "plot/PlotApi.h"
#include "polar/IPolarDrawingVisitor.h"

class PLOT_API BasePolarDrawingVisitor : public IPolarDrawingVisitor {
 public:
  ~BasePolarDrawingVisitor() override;
  void VisitDrawing(const IPlotDrawing& drawing) override;
};
