#pragma once
// Which axes and whether the grid a Cartesian curve group displays; stacked and Bode groups
// replace the plain group's policy.
#include "plot/PlotApi.h"

class PLOT_API ICartesianGroupDisplayPolicy {
 public:
  virtual ~ICartesianGroupDisplayPolicy();
  // The Y axis an empty group shows.
  virtual int GetPrimaryYAxis() const = 0;
  virtual bool ShowsGrid() const = 0;
  virtual bool ShouldDisplay(int axis, bool axisHasCurves, bool groupHasCurves) const = 0;
};
