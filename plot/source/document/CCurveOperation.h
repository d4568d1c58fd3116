#pragma once
// The values of one curve drawing and the search for every point at its maximum or minimum.
// Only computes: the document places the markers. Non-finite values are never reported.
#include <vector>

#include "kxcore/units/Value.h"
#include "plot/PlotApi.h"

class IPlotCoordinate;

class PLOT_API CCurveOperation {
 public:
  // Reads the drawing's data points from the coordinate service; a drawing it does not know
  // gives a curve without values.
  CCurveOperation(long curveDrawingID, const IPlotCoordinate& coordinate, double tolerance);
  virtual ~CCurveOperation();

  // Every point within the tolerance of the largest value, from the largest down (equal values
  // from the higher index); the vector is replaced and its size returned.
  unsigned FindAllMaxima(std::vector<unsigned>& indices) const;
  // Every point within the tolerance of the smallest value, from the smallest up (equal values
  // from the lower index).
  unsigned FindAllMinima(std::vector<unsigned>& indices) const;

 private:
  double m_tolerance;
  std::vector<Value> m_values;
};
