#pragma once
// The mode that places one marker per click on a curve.
#include "interaction/CBaseMarkerMode.h"
#include "plot/PlotApi.h"

class PLOT_API CMarkerMode : public CBaseMarkerMode {
 public:
  using CBaseMarkerMode::CBaseMarkerMode;
};
