#pragma once
// A curve group's visual Y scaling: per curve drawing, the factor the curve build multiplies
// into its Y values after a best vertical fit. A curve without a factor has factor 1.
#include "plot/PlotApi.h"

class PLOT_API ICurveVisualYScalingContext {
 public:
  virtual ~ICurveVisualYScalingContext();
  virtual bool HasScaling() const = 0;
  virtual double GetScale(long drawingID) const = 0;
};
