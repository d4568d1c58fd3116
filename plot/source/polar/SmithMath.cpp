#include "polar/SmithMath.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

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

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The reflection m at angleDeg, whole quarter turns taken exactly (180 degrees is -1, not
// -1 + 1.2e-16j) and the rest converted with the exact constant: near a pole the read-outs
// divide by the reflection's small distance from it, which a rounded conversion would swamp,
// and a part that is 0 reads 0.
std::complex<double> ExactReflection(double angleDeg, double magnitude) {
  const double quarters = std::round(angleDeg / 90.0);
  const double rest = (angleDeg - quarters * 90.0) * (std::numbers::pi / 180.0);
  const double c = magnitude * std::cos(rest), s = magnitude * std::sin(rest);
  switch (static_cast<int>(std::fmod(std::fmod(quarters, 4.0) + 4.0, 4.0))) {
    case 1:
      return {-s, c};
    case 2:
      return {-c, -s};
    case 3:
      return {s, -c};
    default:
      return {c, s};
  }
}

// How far from a pole a reflection must lie to differ from it by more than round-off: its
// parts carry a few units in the last place of its magnitude, and of its angle, whose own
// rounding grows with the angle.
double RoundOff(double angleDeg, double magnitude) {
  const double theta = std::fabs(angleDeg) * (std::numbers::pi / 180.0);
  return 8.0 * std::numeric_limits<double>::epsilon() * std::max(1.0, magnitude) * (1.0 + theta);
}

// (1 + sign G) / (1 - sign G): the impedance for sign 1, the admittance for sign -1. Each part
// + 0.0, so that a zero part reads +0, not -0.
std::complex<double> Ratio(double angleDeg, double magnitude, double sign) {
  if (!std::isfinite(angleDeg) || !std::isfinite(magnitude)) return {kNaN, kNaN};
  const std::complex<double> g = sign * ExactReflection(angleDeg, magnitude);
  const std::complex<double> d = 1.0 - g;
  if (std::abs(d) <= RoundOff(angleDeg, magnitude)) return {kNaN, kNaN};
  const double d2 = std::norm(d);
  return {(1.0 - magnitude) * (1.0 + magnitude) / d2 + 0.0, 2.0 * g.imag() / d2 + 0.0};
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

// A magnitude beyond kLargeMagnitude leaves the plain forms' range: the conversions above take
// it their way. Every other reflection is read out exactly.
std::complex<double> ImpedanceReadout(double angleDeg, double magnitude) {
  double r = 0.0, x = 0.0;
  if (magnitude > kLargeMagnitude)
    return ImpedanceFromReflection(angleDeg, magnitude, r, x) ? std::complex<double>(r, x)
                                                              : std::complex<double>(kNaN, kNaN);
  return Ratio(angleDeg, magnitude, 1.0);
}

std::complex<double> AdmittanceReadout(double angleDeg, double magnitude) {
  double g = 0.0, b = 0.0;
  if (magnitude > kLargeMagnitude)
    return AdmittanceFromReflection(angleDeg, magnitude, g, b) ? std::complex<double>(g, b)
                                                               : std::complex<double>(kNaN, kNaN);
  // y = (1 - G) / (1 + G) is the impedance of -G.
  return Ratio(angleDeg, magnitude, -1.0);
}

double QReadout(double angleDeg, double magnitude) {
  double q = 0.0;
  if (magnitude > kLargeMagnitude) return QFromReflection(angleDeg, magnitude, q) ? q : kNaN;
  if (!std::isfinite(angleDeg) || !std::isfinite(magnitude)) return kNaN;
  const double im = ExactReflection(angleDeg, magnitude).imag();
  const double d = (1.0 - magnitude) * (1.0 + magnitude);
  const double roundOff = RoundOff(angleDeg, magnitude);
  if (std::fabs(d) > roundOff) return std::fabs(2.0 * im / d);
  // On the rim the resistance is 0: Q is unbounded but on the real axis, where the reactance
  // is 0 too and Q stays 0 as it is everywhere on that axis.
  return std::fabs(im) <= roundOff ? 0.0 : kNaN;
}

double VSWRReadout(double magnitude) {
  if (!std::isfinite(magnitude) || std::fabs(1.0 - magnitude) <= RoundOff(0.0, magnitude))
    return kNaN;
  return std::fabs((1.0 + magnitude) / (1.0 - magnitude));
}

}  // namespace SmithMath
