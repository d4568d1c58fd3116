#pragma once
// Double dispatch over the drawings of an eye plot: every eye drawing accepts this visitor
// (IEyeDrawing) and lands in the slot of its kind.
#include "plot/PlotApi.h"

class ICartesianDrawingVisitor;
class IEyeDrawing;
class IPlotDrawing;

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

// The drawing's eye visit when it is an eye drawing, else its Cartesian visit when it is a
// Cartesian one (grid, axes, x-markers, scroller); false when it is neither.
PLOT_API bool AcceptEyeOrCartesian(const IPlotDrawing& drawing, IEyeDrawingVisitor& eye,
                                   ICartesianDrawingVisitor& cartesian);
