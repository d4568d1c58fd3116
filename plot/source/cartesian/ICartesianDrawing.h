#pragma once
// The face of the Cartesian drawing kinds (horizontal scroller, x-marker, Y axis, X axis,
// grid): Accept calls the visit of the drawing's kind with the drawing itself.
#include "plot/PlotApi.h"

class ICartesianDrawingVisitor;

class PLOT_API ICartesianDrawing {
 public:
  virtual ~ICartesianDrawing();
  virtual void Accept(ICartesianDrawingVisitor& visitor) const = 0;
};
