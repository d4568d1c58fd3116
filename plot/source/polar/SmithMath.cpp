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
