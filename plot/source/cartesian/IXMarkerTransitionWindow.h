#pragma once
// What the x-marker drawing of a digital waveform plot asks the plot's mediator: the window
// around an x value as wide as the step of the curves around it, in world (SI) X. The digital
// kind sits above the Cartesian machinery and answers through this face.
#include <vector>

#include "plot/PlotApi.h"

class PLOT_API IXMarkerTransitionWindow {
 public:
  virtual ~IXMarkerTransitionWindow() = default;
  // Over the given curve sources, all curves for an empty list; false when there is no window.
  virtual bool GetTransitionWindow(double x, const std::vector<long>& curveIDs, double& left,
                                   double& right) const = 0;
};
