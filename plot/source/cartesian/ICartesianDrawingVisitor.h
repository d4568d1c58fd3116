#pragma once
// The second dispatch of the Cartesian drawing kinds: a drawing visitor reaches these through
// IPlotDrawingVisitor::VisitDrawing, where a drawing that is an ICartesianDrawing accepts the
// visitor's Cartesian face and calls the one visit of its kind with itself.
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API ICartesianDrawingVisitor : public virtual IPlotDrawingVisitor {
 public:
  ~ICartesianDrawingVisitor() override;
  virtual void VisitHorizScrollerDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitXMarkerDrawing(const IPlotDrawing& drawing) = 0;
  // A Y axis drawing is also an ICartesianAxisLayoutDrawing, which tells its axis type.
  virtual void VisitYAxisDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitXAxisDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitGridDrawing(const IPlotDrawing& drawing) = 0;
};
