#pragma once
// A drag in progress, made by a hit and driven by the drag state: BeginDrag on the button
// press (mouse captured), Drag on every move, EndDrag on release, or on Esc with the last
// position and cancel set. The drag state deletes it when the drag is over.
#include "plot/PlotApi.h"

class IPlotRefreshContext;
class IPlotSnapEngine;

class PLOT_API IDraggable {
 public:
  virtual ~IDraggable();
  // The cursor kind shown while dragging.
  virtual int GetCursorCode() const = 0;
  // x, y in client pixels.
  virtual void BeginDrag(int x, int y, IPlotRefreshContext* context) = 0;
  virtual void Drag(int x, int y, IPlotRefreshContext* context, IPlotSnapEngine* snapEngine) = 0;
  virtual void EndDrag(int x, int y, IPlotRefreshContext* context, bool cancel) = 0;
};
