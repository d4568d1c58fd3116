#pragma once
// What a probe under the cursor found (a plot item and where); the kinds of hit and their
// visitor complete it.
#include "plot/PlotApi.h"

class PLOT_API IPlotProbeHit {
 public:
  virtual ~IPlotProbeHit() = default;
};
