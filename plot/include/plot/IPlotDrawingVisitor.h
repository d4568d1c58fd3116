#pragma once
// Double dispatch over the drawing kinds; VisitDrawing serves the drawings of the plot kinds
// (axes, grids, scrollers, x-markers, eye, polar and data-table drawings).
#include "plot/PlotApi.h"

class ICurveDrawing;
class IPlotDrawing;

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
