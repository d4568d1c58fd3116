/*
 * Splits the x-marker work into a drag, made of begin, move and end calls with a query for its
 * state, and drawing calls that take the x-markers as a list. The begin, move and end calls each
 * name the x-marker, the mouse x and the view afresh, so the interface itself holds no drag state.
 */
#pragma once
// The x-marker (cursor) face of a Cartesian-family curve mediator: dragging an x-marker and
// drawing its intersection tags and the delta-x display.
#include <list>

#include "cartesian/ICartesianServiceProvider.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotDrawing;
class IPlotRefreshContext;
class Plot2DProbe;

// The virtual base lets a mediator that also inherits ICartesianServiceProvider virtually by
// another path share one copy, which keeps conversions to it unambiguous.
class PLOT_API ICartesianCursorMediator : public virtual ICartesianServiceProvider {
 public:
  ~ICartesianCursorMediator() override;
  virtual bool IsDraggingXMarker() const = 0;
  virtual void BeginXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) = 0;
  // True when the feedback was redrawn.
  virtual bool DragXMarker(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) = 0;
  // The cancelled flag lets one call close both a completed and an abandoned drag.
  virtual void EndXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view,
                              bool cancelled) = 0;
  virtual void DrawXMarkerIntersections(IDraw3DDevice* device, IPlotRefreshContext& view,
                                        Plot2DProbe* probe,
                                        const std::list<const IPlotDrawing*>& xMarkers) = 0;
  virtual void DrawDeltaXDisplay(IDraw3DDevice* device, IPlotRefreshContext& view,
                                 const std::list<const IPlotDrawing*>& xMarkers) = 0;
  virtual void DrawKindXMarkerIntersections(IDraw3DDevice* device, IPlotRefreshContext& view,
                                            const std::list<const IPlotDrawing*>& xMarkers,
                                            Plot2DProbe* probe) = 0;
};
