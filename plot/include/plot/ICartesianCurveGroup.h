#pragma once
// A curve group with Cartesian axes: its axis values, and the visual Y-axis scaling it may offer.
#include "plot/ICartesianAxisValueService.h"
#include "plot/ICurveGroup.h"
#include "plot/PlotApi.h"

class ICartesianYAxisOverrider;

class PLOT_API ICartesianCurveGroup : public ICurveGroup, public ICartesianAxisValueService {
 public:
  ~ICartesianCurveGroup() override;
  // Null when the group does not scale its Y axes.
  virtual const ICartesianYAxisOverrider* GetYAxisOverrider() const = 0;
};
