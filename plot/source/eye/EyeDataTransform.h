#pragma once
// The eye axes onto the eye sub-view's unit square: the current ranges of the eye group's X and
// Y1 axes in SI, and the linear map of a value onto 0..1 across them.
#include <limits>

#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class ICartesianAxisValueService;

class PLOT_API EyeDataTransform {
 public:
  // The ranges stay NaN when an axis has no details (reported).
  explicit EyeDataTransform(const ICartesianAxisValueService& axes);

  // (value - min) / (max - min) on the X or the Y1 range; another axis is reported and read as X.
  double Normalize(double value, CartesianAxisType axis) const;

  double m_xMinSI = std::numeric_limits<double>::quiet_NaN();
  double m_xMaxSI = std::numeric_limits<double>::quiet_NaN();
  double m_yMinSI = std::numeric_limits<double>::quiet_NaN();
  double m_yMaxSI = std::numeric_limits<double>::quiet_NaN();
};
