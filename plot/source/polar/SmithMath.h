#pragma once
// Conversions of a reflection coefficient, given by its angle in degrees and its magnitude, to
// what a Smith chart reads: the voltage standing-wave ratio, the normalised impedance and
// admittance, and the quality factor. Each answers false, with a stand-in value, where the
// conversion has no finite answer (on the rim, or at the open or short point).
#include <complex>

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

// What the read-outs show of the same quantities, computed exactly (the angle's whole quarter
// turns too): a reflection 1e-6 from the open point has an impedance of about 2e6, which reads
// as such, not as a stand-in; the short point's impedance is 0. NaN where the answer is
// unbounded (the reflection within its round-off of the pole) or the input is no number, so
// that no stand-in ever reads as a value.
PLOT_API std::complex<double> ImpedanceReadout(double angleDeg, double magnitude);
PLOT_API std::complex<double> AdmittanceReadout(double angleDeg, double magnitude);
PLOT_API double QReadout(double angleDeg, double magnitude);
PLOT_API double VSWRReadout(double magnitude);

}  // namespace SmithMath
