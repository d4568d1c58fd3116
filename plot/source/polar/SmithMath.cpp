#include "polar/SmithMath.h"

#include <cmath>

namespace {

struct Reflection {
  double re;
  double im;
};

Reflection ReflectionOf(double angleDeg, double magnitude) {
  const double theta = angleDeg * SmithMath::kDegreesToRadians;
  return {magnitude * std::cos(theta), magnitude * std::sin(theta)};
}

// Beyond this magnitude the squares of the plain forms leave the double range (inf / inf): the
// conversions divide numerator and denominator by |G|^2 first, and z = (1 + G) / (1 - G) tends
// to -1 as it should.
constexpr double kLargeMagnitude = 1e150;

// (1 - |G|^2) / |1 -+ G|^2 and 2 Im G / |1 -+ G|^2 (sign -1 for 1 - G, +1 for 1 + G), both
// divided through by |G|^2.
void LargeReflectionRatio(double angleDeg, double magnitude, int sign, double& real, double& imag) {
  const double theta = angleDeg * SmithMath::kDegreesToRadians;
  const double inverse = 1.0 / magnitude;
  const double d = inverse * inverse + 2.0 * sign * std::cos(theta) * inverse + 1.0;
  real = (inverse * inverse - 1.0) / d;
  imag = 2.0 * std::sin(theta) * inverse / d;
}

}  // namespace

namespace SmithMath {

bool VSWRFromReflection(double, double magnitude, double& vswr) {
  if (std::fabs(1.0 - magnitude) > 0.00001) {
    vswr = std::fabs((magnitude + 1.0) / (1.0 - magnitude));
    return true;
  }
  vswr = kUnbounded;
  return false;
}

bool ImpedanceFromReflection(double angleDeg, double magnitude, double& r, double& x) {
  if (magnitude > kLargeMagnitude) {
    LargeReflectionRatio(angleDeg, magnitude, -1, r, x);
    return std::isfinite(r) && std::isfinite(x);
  }
  const Reflection g = ReflectionOf(angleDeg, magnitude);
  const double d = (1.0 - g.re) * (1.0 - g.re) + g.im * g.im;
  if (d > 1e-9 || d < -1e-9) {
    r = (1.0 - (g.re * g.re + g.im * g.im)) / d;
    x = 2.0 * g.im / d;
    return true;
  }
  r = x = g.re < 0.0 ? 0.0 : kUnbounded;
  return false;
}

bool AdmittanceFromReflection(double angleDeg, double magnitude, double& g, double& b) {
  if (magnitude > kLargeMagnitude) {
    LargeReflectionRatio(angleDeg, magnitude, 1, g, b);
    b = -b;
    return std::isfinite(g) && std::isfinite(b);
  }
  const Reflection c = ReflectionOf(angleDeg, magnitude);
  const double d = (1.0 + c.re) * (1.0 + c.re) + c.im * c.im;
  if (std::fabs(d) > 1e-9) {
    g = (1.0 - (c.re * c.re + c.im * c.im)) / d;
    b = -2.0 * c.im / d;
    return true;
  }
  g = b = c.re > 0.0 ? 0.0 : kUnbounded;
  return false;
}

bool QFromReflection(double angleDeg, double magnitude, double& q) {
  if (magnitude > kLargeMagnitude) {
    const double inverse = 1.0 / magnitude;
    q = std::fabs(2.0 * std::sin(angleDeg * kDegreesToRadians) * inverse /
                  (inverse * inverse - 1.0));
    return std::isfinite(q);
  }
  const Reflection g = ReflectionOf(angleDeg, magnitude);
  const double d = 1.0 - (g.re * g.re + g.im * g.im);
  if (std::fabs(d) > 1e-7) {
    q = std::fabs(2.0 * g.im / d);
    return true;
  }
  q = g.im == 0.0 ? 0.0 : kUnbounded;
  return false;
}

}  // namespace SmithMath
