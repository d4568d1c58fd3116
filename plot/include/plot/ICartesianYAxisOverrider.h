#pragma once
// A Cartesian group's visual scaling of its Y axes: displayed values are divided by the factor.
#include "plot/PlotApi.h"

class PLOT_API ICartesianYAxisOverrider {
 public:
  virtual ~ICartesianYAxisOverrider();
  virtual double GetAxisScaleFactor(int axis) const = 0;
};
