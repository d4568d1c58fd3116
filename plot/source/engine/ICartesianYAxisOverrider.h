#pragma once
// A Cartesian group's Y axes as its curves see them: the axis a curve asks for may be mapped to
// another (stacked groups put every curve on one axis), and the displayed values of an axis may
// be divided by a visual scale factor.
#include "plot/PlotApi.h"

class PLOT_API ICartesianYAxisOverrider {
 public:
  virtual ~ICartesianYAxisOverrider();
  virtual double GetAxisScaleFactor(int axis) const = 0;
  // The axis a curve that asks for `axis` is placed on; the axis itself by default.
  virtual int OverrideYAxis(int axis) const { return axis; }
};
