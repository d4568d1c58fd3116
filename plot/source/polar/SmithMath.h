#pragma once
// Conversions of a reflection coefficient, given by its angle in degrees and its magnitude, to
// what a Smith chart reads: the voltage standing-wave ratio, the normalised impedance and
// admittance, and the quality factor. Each answers false, with a stand-in value, where the
// conversion has no finite answer (on the rim, or at the open or short point).
#include "plot/PlotApi.h"

namespace SmithMath {

// Degrees to radians, as the chart's read-outs convert.
inline constexpr double kDegreesToRadians = 0.01745329252;
// What a conversion without a finite answer gives.
inline constexpr double kUnbounded = 10000000.0;

// |(m + 1) / (1 - m)|; the angle is not used.
PLOT_API bool VSWRFromReflection(double angleDeg, double magnitude, double& vswr);
// The normalised resistance r and reactance x.
PLOT_API bool ImpedanceFromReflection(double angleDeg, double magnitude, double& r, double& x);
// The normalised conductance g and susceptance b.
PLOT_API bool AdmittanceFromReflection(double angleDeg, double magnitude, double& g, double& b);
// |x / r| of the impedance, from the reflection coefficient directly.
PLOT_API bool QFromReflection(double angleDeg, double magnitude, double& q);

}  // namespace SmithMath
