#pragma once
// What the moving and resizing states hold of a note, legend, table or table column: its
// rectangle in logical view units (0 .. 10000, top-down) with its limits, and where the final
// rectangle goes.
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IDraw3DDevice;
class IPlotRefreshContext;
class RectPositionConstraints;
class RectSizeConstraints;

class PLOT_API IRectDrawingManipulator {
 public:
  virtual ~IRectDrawingManipulator();
  virtual void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
                       IDraw3DDevice* device, IPlotRefreshContext* context) = 0;
  // Moves pass (true, false), resizes (true, true).
  virtual void SetRect(IPlotRefreshContext* context, IDraw3DDevice* device, const RECT& rect,
                       bool positionChanged, bool sizeChanged) = 0;
};
