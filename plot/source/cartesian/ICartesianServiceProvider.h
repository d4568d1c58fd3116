#pragma once
// The curve group that shows an x-marker, as the x-marker mediator asks its curve mediator.
#include "plot/PlotApi.h"

class ICartesianCurveGroup;
class IPlotDrawing;

class PLOT_API ICartesianServiceProvider {
 public:
  virtual ~ICartesianServiceProvider();
  // Null when no group shows the x-marker.
  virtual ICartesianCurveGroup* GetCurveGroupForXMarker(const IPlotDrawing* xMarker) const = 0;
  virtual ICartesianCurveGroup* GetCurveGroupForXMarker2(const IPlotDrawing* xMarker) const = 0;
};
