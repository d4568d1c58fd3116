#pragma once
// The second dispatch of the Cartesian drawing kinds: a drawing visitor reaches these through
// IPlotDrawingVisitor::VisitDrawing, where a drawing that is an ICartesianDrawing accepts the
// visitor's Cartesian face and calls the one visit of its kind with itself.
#include "plot/IPlotDrawingVisitor.h"
#include "plot/PlotApi.h"

class IPlotDrawing;

// The Cartesian drawing kinds, in the interface's order: the visit of a kind is Visit<kind>.
#define PLOT_CARTESIAN_DRAWING_KINDS(X) \
  X(HorizScrollerDrawing)               \
  X(XMarkerDrawing)                     \
  X(YAxisDrawing)                       \
  X(XAxisDrawing)                       \
  X(GridDrawing)

#define PLOT_CARTESIAN_DRAWING_OVERRIDE_VISIT(Kind) \
  void Visit##Kind(const IPlotDrawing& drawing) override;

// In a visitor that answers every Cartesian kind itself: an override of each Visit<kind>,
// defined in its source. Written as a declaration (with the closing semicolon).
#define PLOT_CARTESIAN_DRAWING_VISITOR_OVERRIDES                      \
  PLOT_CARTESIAN_DRAWING_KINDS(PLOT_CARTESIAN_DRAWING_OVERRIDE_VISIT) \
  static_assert(true)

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
