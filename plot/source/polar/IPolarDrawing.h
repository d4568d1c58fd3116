#pragma once
// The face of the chart's own drawings of the polar family (grid, circle axis): Accept calls
// the visit of the drawing's kind with the drawing itself.
#include "plot/PlotApi.h"

class IPolarDrawingVisitor;

class PLOT_API IPolarDrawing {
 public:
  virtual ~IPolarDrawing();
  virtual void Accept(IPolarDrawingVisitor& visitor) const = 0;
};
