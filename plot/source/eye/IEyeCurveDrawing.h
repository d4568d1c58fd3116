#pragma once
// The drawing of one eye curve (a folded waveform or a statistical eye): a curve drawing of
// the eye sub-view that keeps its cloud in a display list, built when it has none.
#include "eye/IEyeDrawing.h"
#include "plot/ICurveDrawing.h"
#include "plot/PlotApi.h"

// The curve face is a virtual base: the eye curves take its answers from the part they share
// beside this interface.
class PLOT_API IEyeCurveDrawing : public virtual ICurveDrawing, public IEyeDrawing {
 public:
  ~IEyeCurveDrawing() override;
  // Builds the cloud's display list when there is none.
  virtual void SynchronizeDLists() = 0;

 protected:
  IEyeCurveDrawing() = default;
  IEyeCurveDrawing(const IEyeCurveDrawing&) = default;
  IEyeCurveDrawing& operator=(const IEyeCurveDrawing&) = default;
};
