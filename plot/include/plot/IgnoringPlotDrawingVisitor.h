#pragma once
// A drawing visitor for those that act on a few of the general drawing kinds: it passes over
// every general kind its derived class does not override. Curves and the drawings of the plot
// kinds (VisitDrawing) stay the derived visitor's, which a sibling visitor base may answer.
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotApi.h"

class PLOT_API IgnoringPlotDrawingVisitor : public virtual IPlotDrawingVisitor {
 public:
  void VisitTraceCharacteristicsDrawing(const IPlotDrawing&) override {}
  void VisitDeltaMarkerDrawing(const IPlotDrawing&) override {}
  void VisitMarkerDrawing(const IPlotDrawing&) override {}
  void VisitPlotHeaderDrawing(const IPlotDrawing&) override {}
  void VisitDeltaMarkerLegendDrawing(const IPlotDrawing&) override {}
  void VisitMarkerLegendDrawing(const IPlotDrawing&) override {}
  void VisitStageDrawing(const IPlotDrawing&) override {}
  void VisitLegendDrawing(const IPlotDrawing&) override {}
  void VisitNoteDrawing(const IPlotDrawing&) override {}
};
