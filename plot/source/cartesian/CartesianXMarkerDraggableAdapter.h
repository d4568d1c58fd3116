#pragma once
// Moves an x-marker along x by handing the mouse x of a drag to the plot's x-marker mediator;
// the vertical position and the snap engine play no part.
#include "plot/IDraggable.h"
#include "plot/PlotApi.h"

class BaseCartesianXMarkerMediator;
class IPlotDrawing;

class PLOT_API CartesianXMarkerDraggableAdapter : public IDraggable {
 public:
  CartesianXMarkerDraggableAdapter(IPlotDrawing* xMarker, BaseCartesianXMarkerMediator* mediator)
      : m_pXMarker(xMarker), m_pMediator(mediator) {}
  ~CartesianXMarkerDraggableAdapter() override;

  // 10: west-east.
  int GetCursorCode() const override { return 10; }
  void BeginDrag(int x, int y, IPlotRefreshContext* context) override;
  void Drag(int x, int y, IPlotRefreshContext* context, IPlotSnapEngine* snapEngine) override;
  void EndDrag(int x, int y, IPlotRefreshContext* context, bool cancel) override;

 private:
  IPlotDrawing* m_pXMarker;
  BaseCartesianXMarkerMediator* m_pMediator;
};
