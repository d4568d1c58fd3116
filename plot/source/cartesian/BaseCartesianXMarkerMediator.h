#pragma once
// The x-marker face every Cartesian-family curve mediator carries: it maps an x-marker drawing
// to its curve group (through the derived mediator's ICartesianServiceProvider) and hands the
// drawing of x-marker/curve intersection tags to the derived mediator.
#include "cartesian/ICartesianCursorMediator.h"
#include "plot/PlotApi.h"

class BaseCurveMediator;
class IPlotDoc;

class PLOT_API BaseCartesianXMarkerMediator : public ICartesianCursorMediator {
 public:
  // The owning mediator is the probe-hit provider searched when snapping.
  BaseCartesianXMarkerMediator(IPlotDoc* doc, BaseCurveMediator* owner);
  ~BaseCartesianXMarkerMediator() override;
  BaseCartesianXMarkerMediator(const BaseCartesianXMarkerMediator&) = delete;
  BaseCartesianXMarkerMediator& operator=(const BaseCartesianXMarkerMediator&) = delete;

  bool IsDraggingXMarker() const override { return m_bDragging; }
  // Not yet: dragging an x-marker does nothing (the flag stays false, no feedback) until
  // x-marker drags are built.
  void BeginXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) override;
  bool DragXMarker(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) override;
  void EndXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view,
                      bool cancelled) override;
  // Hands the tags to the derived mediator.
  void DrawXMarkerIntersections(IDraw3DDevice* device, IPlotRefreshContext& view,
                                Plot2DProbe* probe,
                                const std::list<const IPlotDrawing*>& xMarkers) override;
  // Not yet: the delta-x display draws nothing until x-marker drawings exist.
  void DrawDeltaXDisplay(IDraw3DDevice* device, IPlotRefreshContext& view,
                         const std::list<const IPlotDrawing*>& xMarkers) override;

  IPlotDoc* GetXMarkerPlotDoc() const { return m_pDoc; }
  BaseCurveMediator* GetOwningMediator() const { return m_pOwner; }

 private:
  IPlotDoc* m_pDoc;
  BaseCurveMediator* m_pOwner;
  bool m_bDragging = false;
  int m_dragStartMouseX = -1;
  double m_dragStartScreenX = -1.0;
};
