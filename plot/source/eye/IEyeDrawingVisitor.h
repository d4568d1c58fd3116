#pragma once
// Double dispatch over the drawings of an eye plot: every eye drawing accepts this visitor
// (IEyeDrawing) and lands in the slot of its kind.
#include "plot/PlotApi.h"

class IEyeDrawing;

class PLOT_API IEyeDrawingVisitor {
 public:
  virtual ~IEyeDrawingVisitor();
  virtual void VisitHistogram(IEyeDrawing& drawing) = 0;
  virtual void VisitMask(IEyeDrawing& drawing) = 0;
  virtual void VisitCompositePMF(IEyeDrawing& drawing) = 0;
  virtual void VisitPMFCurve(IEyeDrawing& drawing) = 0;
  virtual void VisitEyeCurve(IEyeDrawing& drawing) = 0;

 protected:
  IEyeDrawingVisitor() = default;
  IEyeDrawingVisitor(const IEyeDrawingVisitor&) = default;
  IEyeDrawingVisitor& operator=(const IEyeDrawingVisitor&) = default;
};
