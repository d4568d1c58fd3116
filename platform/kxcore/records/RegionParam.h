#pragma once
// A region of a region trace: a circle and which side of it is inside the region.
#include "kxcore/numeric/AComplex.h"

class RegionParam {
 public:
  RegionParam() = default;
  RegionParam(const AComplex<double>& center, double radius, bool inside)
      : m_center(center), m_radius(radius), m_inside(inside) {}

  const AComplex<double>& GetCenter() const { return m_center; }
  double GetRadius() const { return m_radius; }
  bool IsInside() const { return m_inside; }
  void SetCenter(const AComplex<double>& c) { m_center = c; }
  void SetRadius(double r) { m_radius = r; }
  void SetIsInside(bool inside) { m_inside = inside; }

  friend bool operator==(const RegionParam&, const RegionParam&) = default;

 private:
  AComplex<double> m_center;
  double m_radius = 0.0;
  bool m_inside = true;
};
