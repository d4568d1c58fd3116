#pragma once
// A circle of a circle-data trace: centre (complex, real part x) and radius.
#include "kxcore/numeric/AComplex.h"

class CircleParam {
 public:
  CircleParam() = default;
  CircleParam(const AComplex<double>& center, double radius) : m_center(center), m_radius(radius) {}

  const AComplex<double>& GetCenter() const { return m_center; }
  double GetRadius() const { return m_radius; }
  void SetCenter(const AComplex<double>& c) { m_center = c; }
  void SetRadius(double r) { m_radius = r; }

  friend bool operator==(const CircleParam&, const CircleParam&) = default;

 private:
  AComplex<double> m_center;
  double m_radius = 0.0;
};
