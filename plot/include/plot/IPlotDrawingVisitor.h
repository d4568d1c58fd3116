#pragma once
// Double dispatch over the drawing kinds; VisitDrawing serves the drawings of the plot kinds
// (axes, grids, scrollers, x-markers, eye, polar and data-table drawings).
#include "plot/PlotApi.h"

class ICurveDrawing;
class IPlotDrawing;

// The general drawing kinds, in the interface's order, as (kind, drawing class): the visit of a
// kind is Visit<kind>.
#define PLOT_DRAWING_KINDS(X)                  \
  X(TraceCharacteristicsDrawing, IPlotDrawing) \
  X(DeltaMarkerDrawing, IPlotDrawing)          \
  X(MarkerDrawing, IPlotDrawing)               \
  X(PlotHeaderDrawing, IPlotDrawing)           \
  X(DeltaMarkerLegendDrawing, IPlotDrawing)    \
  X(MarkerLegendDrawing, IPlotDrawing)         \
  X(StageDrawing, IPlotDrawing)                \
  X(LegendDrawing, IPlotDrawing)               \
  X(CurveDrawing, ICurveDrawing)               \
  X(NoteDrawing, IPlotDrawing)

#define PLOT_DRAWING_OVERRIDE_VISIT(Kind, Drawing) \
  void Visit##Kind(const Drawing& drawing) override;

// In a visitor that answers every general kind itself: an override of each Visit<kind>
// (VisitDrawing aside), defined in its source. Written as a declaration (with the closing
// semicolon).
#define PLOT_DRAWING_VISITOR_OVERRIDES            \
  PLOT_DRAWING_KINDS(PLOT_DRAWING_OVERRIDE_VISIT) \
  static_assert(true)

class PLOT_API IPlotDrawingVisitor {
 public:
  virtual ~IPlotDrawingVisitor();
  virtual void VisitTraceCharacteristicsDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitDeltaMarkerDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitMarkerDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitPlotHeaderDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitDeltaMarkerLegendDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitMarkerLegendDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitStageDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitLegendDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitCurveDrawing(const ICurveDrawing& drawing) = 0;
  virtual void VisitNoteDrawing(const IPlotDrawing& drawing) = 0;
  virtual void VisitDrawing(const IPlotDrawing& drawing) = 0;
};
