#pragma once
// The second dispatch of the chart's own drawings of the polar family: a drawing visitor
// reaches them through IPlotDrawingVisitor::VisitDrawing, where a drawing that is an
// IPolarDrawing accepts the visitor's polar face and calls the visit of its kind.
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotApi.h"

class PolarCircleAxisDrawing;
class PolarGridDrawing;

class PLOT_API IPolarDrawingVisitor : public virtual IPlotDrawingVisitor {
 public:
  ~IPolarDrawingVisitor() override;
  virtual void VisitGridDrawing(const PolarGridDrawing& drawing) = 0;
  virtual void VisitCircleAxisDrawing(const PolarCircleAxisDrawing& drawing) = 0;
};
