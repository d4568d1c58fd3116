#pragma once
// Tolerance comparisons of the core library, used across the module.
#include <cmath>

namespace core {

namespace detail {
void ReportNonPositiveTolerance(double tol);
}

// |value| < tol; the tolerance defaults to the smallest positive normalised double. A tolerance
// that is not positive is a caller's fault: reported as the check "tol > 0.0", then the
// comparison runs with it as given.
inline bool IsZero(double value, double tol = 2.2250738585072014e-308) {
  if (!(tol > 0.0)) detail::ReportNonPositiveTolerance(tol);
  return std::fabs(value) < tol;
}

inline bool IsValid(double x) { return std::isfinite(x); }

// Finite a and b: equal when both are within absTol of zero, or within absTol of each other,
// or (relTol != 0) within relTol * scale. Otherwise equal only when a == b, so a NaN equals
// nothing and an infinity only itself.
inline bool IsEqualWithinTolerance(double a, double b, double scale, double relTol, double absTol) {
  if (!std::isfinite(a) || !std::isfinite(b)) return a == b;
  if (std::fabs(a) <= absTol && std::fabs(b) <= absTol) return true;
  const double diff = std::fabs(a - b);
  if (diff <= absTol) return true;
  return relTol != 0.0 && diff <= relTol * scale;
}

// IsEqualWithinTolerance with the larger magnitude as scale.
inline bool IsEqual(double a, double b, double relTol, double absTol) {
  return IsEqualWithinTolerance(a, b, std::fmax(std::fabs(a), std::fabs(b)), relTol, absTol);
}

// Equal within relTol of the magnitude of a known maximum of the data (no absolute tolerance).
inline bool NumbersEqualGivenMax(double a, double b, double max, double relTol) {
  return IsEqualWithinTolerance(a, b, std::fabs(max), relTol, 0.0);
}

// The common form: a relative 1e-14 of the maximum.
inline bool NumbersEqualGivenMax2(double a, double b, double max) {
  return NumbersEqualGivenMax(a, b, max, 1e-14);
}

}  // namespace core
