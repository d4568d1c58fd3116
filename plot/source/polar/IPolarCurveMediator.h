#pragma once
// The face through which polar charts' drawings and views reach the one polar curve group of a
// mediator (the polar family's and the Smith contour plot's).
#include "plot/PlotApi.h"

class PolarCurveGroup;

class PLOT_API IPolarCurveMediator {
 public:
  virtual ~IPolarCurveMediator();
  virtual PolarCurveGroup* GetPolarCurveGroup() const = 0;
};
