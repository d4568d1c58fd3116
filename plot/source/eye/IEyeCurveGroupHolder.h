#pragma once
// What the eye plot's parts ask of its curve mediator: the eye sub-view's curve group and the
// full-waveform sub-view's (none in a statistical eye plot).
#include "plot/PlotApi.h"

class EyeDiagramCartesianCurveGroup;
class EyeDiagramEyeCurveGroup;

class PLOT_API IEyeCurveGroupHolder {
 public:
  virtual ~IEyeCurveGroupHolder();
  virtual EyeDiagramEyeCurveGroup* GetEyeCurveGroup() const = 0;
  virtual EyeDiagramCartesianCurveGroup* GetCartesianCurveGroup() const = 0;

 protected:
  IEyeCurveGroupHolder() = default;
  IEyeCurveGroupHolder(const IEyeCurveGroupHolder&) = default;
  IEyeCurveGroupHolder& operator=(const IEyeCurveGroupHolder&) = default;
};
