#pragma once
// The plot's coordinate services (read-out, values of curves at a sweep value, screen positions
// of values), answered by the plot kinds through their mediators and curve groups.
#include <vector>

#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"

// Not yet: the other coordinate operations come with the curve groups; until then the face
// carries the plot's coordinate services by type and the values of a curve at a sweep value.
class PLOT_API IPlotCoordinate {
 public:
  virtual ~IPlotCoordinate();
  // Fills the list with the coordinate values (each with its unit) of the curve drawing at the
  // primary sweep value; false, with the list left empty, when it cannot.
  virtual bool GetValuesAtSweep(std::vector<Value>& /*values*/, const Value& /*sweep*/,
                                long /*curveDrawingID*/) const {
    return false;
  }
  // The screen-normalised y at which the curve drawing's y axis has the value 0 (the base of
  // bars and sticks from zero); false, with y left alone, when the plot kind gives none.
  virtual bool GetScreenYOfZero(double& /*y*/, long /*curveDrawingID*/) const { return false; }
};
