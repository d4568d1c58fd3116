#pragma once
// A drawing of an eye plot: it tells its kind to an eye drawing visitor.
#include "plot/PlotApi.h"

class IEyeDrawingVisitor;

class PLOT_API IEyeDrawing {
 public:
  virtual ~IEyeDrawing();
  // Calls the visitor's slot for the drawing's kind with itself.
  virtual void AcceptEye(IEyeDrawingVisitor& visitor) = 0;

 protected:
  IEyeDrawing() = default;
  IEyeDrawing(const IEyeDrawing&) = default;
  IEyeDrawing& operator=(const IEyeDrawing&) = default;
};
