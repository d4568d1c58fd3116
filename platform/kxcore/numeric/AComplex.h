/*
 * Holds a complex value as two public parts, with exact comparison and arithmetic that returns new
 * values. The operators are friends, so a plain number can stand on either side.
 */
#pragma once
// The host's complex number: a real and an imaginary part, compared exactly.
#include <cmath>

template <class T>
class AComplex {
 public:
  T re{};
  T im{};

  constexpr AComplex() = default;
  // Deliberately usable as a conversion: a real number becomes a complex one with imaginary part
  // 0.
  constexpr AComplex(T real, T imag = T()) : re(real), im(imag) {}

  constexpr T Real() const { return re; }
  constexpr T Imag() const { return im; }
  void SetReal(T v) { re = v; }
  void SetImag(T v) { im = v; }

  // hypot avoids the overflow that squaring large parts would cause.
  T Abs() const { return std::hypot(re, im); }
  T Arg() const { return std::atan2(im, re); }  // radians in [-pi, pi]
  bool IsFinite() const { return std::isfinite(re) && std::isfinite(im); }

  static AComplex FromPolar(T magnitude, T angle) {
    return AComplex(magnitude * std::cos(angle), magnitude * std::sin(angle));
  }

  friend constexpr bool operator==(const AComplex& a, const AComplex& b) {
    // A NaN part makes a value unequal even to itself, while 0.0 and -0.0 are equal.
    return a.re == b.re && a.im == b.im;
  }
  friend constexpr AComplex operator+(const AComplex& a, const AComplex& b) {
    return AComplex(a.re + b.re, a.im + b.im);
  }
  friend constexpr AComplex operator-(const AComplex& a, const AComplex& b) {
    return AComplex(a.re - b.re, a.im - b.im);
  }
  friend constexpr AComplex operator*(const AComplex& a, const AComplex& b) {
    // For example, (1 + 2i) * (3 + 4i) gives 3 - 8 = -5 and 4 + 6 = 10.
    return AComplex(a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re);
  }
  friend constexpr AComplex operator*(const AComplex& a, T s) {
    return AComplex(a.re * s, a.im * s);
  }
};
