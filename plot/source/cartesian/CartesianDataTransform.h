#pragma once
// Maps values of a Cartesian curve group's axes between SI, the axis's data unit and the
// normalised axis coordinate (0 at the current minimum, 1 at the maximum; logarithmic on log
// axes). Built on the stack for one conversion; everything is read from the group on each
// call. Values that cannot be computed are NaN: a non-positive value on a log axis (without an
// error), a missing axis (error 2) or an axis whose current range is empty.
#include <vector>

#include "plot/PlotApi.h"

class ICartesianCurveGroup;

class PLOT_API CartesianDataTransform {
 public:
  enum ETransformError { NO_TRANSFORM_ERROR = 0, TRANSFORM_ERROR_INPUT = 1, NO_AXIS_ERROR = 2 };

  explicit CartesianDataTransform(const ICartesianCurveGroup& group) : m_group(group) {}

  // These reset the error first.
  double SIToNormalized(double si, int axis, int& err) const;
  double AxisToNormalized(double value, int axis, int& err) const;
  // These answer NaN when entered with an error set.
  double NormalizedToSI(double n, int axis, int& err) const;
  double NormalizedToAxis(double n, int axis, int& err) const;
  // The outputs are written only when both axes resolve.
  void NormalizedPointToSI(double& x, double& y, double nx, double ny, int yAxis, int& err) const;
  // X through the X axis (its failure is the error); each Y axis on its own, valid[i] telling
  // whether Y axis i + 1 resolved.
  void NormalizedToSIAllAxes(double& x, double y[4], bool valid[4], double nx, double ny,
                             int& err) const;
  bool SIPointToNormalized(double& nx, double& ny, double x, double y, int yAxis, int& err) const;
  // Error 1 when the inputs differ in length, 2 when an axis does not resolve.
  void NormalizedVectorsToSI(std::vector<double>& xs, std::vector<double>& ys,
                             const std::vector<double>& nxs, const std::vector<double>& nys,
                             int yAxis, int& err) const;

 private:
  const ICartesianCurveGroup& m_group;
};
