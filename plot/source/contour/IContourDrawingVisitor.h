#pragma once
// The visit of a contour drawing, for the contour kinds' drawing sorters.
#include "plot/PlotApi.h"

class CContourDrawing;

class PLOT_API IContourDrawingVisitor {
 public:
  virtual ~IContourDrawingVisitor();
  virtual void VisitContourDrawing(CContourDrawing& drawing) = 0;
};
