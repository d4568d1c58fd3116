#pragma once
// The x-marker face every Cartesian-family curve mediator carries: it maps an x-marker drawing
// to its curve group (through the derived mediator's ICartesianServiceProvider), runs the drag
// of an x-marker with exclusive-or feedback on the front buffer and optional snapping to curve
// points, turns a finished drag into one undoable edit, hands the drawing of x-marker/curve
// intersection tags to the derived mediator and draws the delta-x displays between neighbouring
// x-markers.
#include "cartesian/ICartesianCursorMediator.h"
#include "plot/PlotApi.h"

class BaseCurveMediator;
class ICartesianCurveGroup;
class IPlotDoc;

class PLOT_API BaseCartesianXMarkerMediator : public ICartesianCursorMediator {
 public:
  // The owning mediator is the probe-hit provider searched when snapping.
  BaseCartesianXMarkerMediator(IPlotDoc* doc, BaseCurveMediator* owner);
  ~BaseCartesianXMarkerMediator() override;
  BaseCartesianXMarkerMediator(const BaseCartesianXMarkerMediator&) = delete;
  BaseCartesianXMarkerMediator& operator=(const BaseCartesianXMarkerMediator&) = delete;

  bool IsDraggingXMarker() const override { return m_bDragging; }
  // Mouse x in screen pixels. The drawing enters drag mode and the document's views are
  // invalidated.
  void BeginXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) override;
  // Erases the feedback of the previous step and draws it at the new place; false (nothing
  // drawn) when the column gives no finite X value.
  bool DragXMarker(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view) override;
  // One edit command unless cancelled or released within a pixel of the start; a refused edit
  // posts its error text to the host's message manager.
  void EndXMarkerDrag(IPlotDrawing* xMarker, int mouseX, IPlotRefreshContext& view,
                      bool cancelled) override;
  // Hands the tags to the derived mediator.
  void DrawXMarkerIntersections(IDraw3DDevice* device, IPlotRefreshContext& view,
                                Plot2DProbe* probe,
                                const std::list<const IPlotDrawing*>& xMarkers) override;
  // Between each x-marker and the next one to its right; nothing with fewer than two or with
  // "Show" off.
  void DrawDeltaXDisplay(IDraw3DDevice* device, IPlotRefreshContext& view,
                         const std::list<const IPlotDrawing*>& xMarkers) override;

  IPlotDoc* GetXMarkerPlotDoc() const { return m_pDoc; }
  BaseCurveMediator* GetOwningMediator() const { return m_pOwner; }

 private:
  // The X value (SI) of a pixel column: the nearest curve point's x under "SnapToV", else the
  // axis value; NaN when neither is known.
  double ScreenToXValue(int pixel, const ICartesianCurveGroup& group,
                        IPlotRefreshContext& view) const;
  // The column kept inside the group's plot rectangle.
  int ClampToPlotRect(int pixel, const ICartesianCurveGroup& group,
                      const IPlotRefreshContext& view) const;
  // Every x-marker drawing of the document.
  std::list<const IPlotDrawing*> CollectXMarkerDrawings() const;

  IPlotDoc* m_pDoc;
  BaseCurveMediator* m_pOwner;
  bool m_bDragging = false;
  int m_dragStartMouseX = -1;
  double m_dragStartScreenX = -1.0;
};
