#pragma once
// What the horizontal scroller's hits drive: paging by a click on the trough, and the thumb
// and edge drags that pan or resize the X view window. Mouse x in client pixels; each operation
// refreshes all documents at its end when asked. Thumb and edge drags exclude each other.
#include "plot/PlotApi.h"

class IPlotRefreshContext;

class PLOT_API ICartesianHorizScrollerImpl {
 public:
  // Edge codes.
  static constexpr int kRightEdge = 0;
  static constexpr int kLeftEdge = 1;

  virtual ~ICartesianHorizScrollerImpl();
  // Pages the window by at most its width toward x when x is on the strip beside the thumb.
  virtual void ClickTrough(int x, IPlotRefreshContext& context, bool refresh) = 0;
  virtual bool IsInEdgeDragMode() const = 0;
  virtual void BeginEdgeDrag(int edge, int x, IPlotRefreshContext& context, bool refresh) = 0;
  virtual void DragEdge(int edge, int x, IPlotRefreshContext& context, bool refresh) = 0;
  // Cancelled: the window the drag began with comes back.
  virtual void EndEdgeDrag(int edge, bool cancelled, IPlotRefreshContext& context,
                           bool refresh) = 0;
  virtual bool IsInThumbDragMode() const = 0;
  virtual void BeginThumbDrag(int x, IPlotRefreshContext& context, bool refresh) = 0;
  virtual void DragThumb(int x, IPlotRefreshContext& context, bool refresh) = 0;
  virtual void EndThumbDrag(bool cancelled, IPlotRefreshContext& context, bool refresh) = 0;
};
