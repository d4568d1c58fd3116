/*
 * Holds an arc's geometry exactly as given: neither the constructor nor the setters check the
 * radius, order the angles or wrap them to one turn.
 */
#pragma once
// An arc of an arc trace: centre, radius, start and stop angles in radians.
#include "kxcore/numeric/AComplex.h"

class ArcParam {
 public:
  ArcParam() = default;
  ArcParam(const AComplex<double>& center, double radius, double startAngle, double stopAngle)
      : m_center(center), m_radius(radius), m_startAngle(startAngle), m_stopAngle(stopAngle) {}

  const AComplex<double>& GetCenter() const { return m_center; }
  double GetRadius() const { return m_radius; }
  double GetStartAngle() const { return m_startAngle; }
  double GetStopAngle() const { return m_stopAngle; }
  void SetCenter(const AComplex<double>& c) { m_center = c; }
  void SetRadius(double r) { m_radius = r; }
  void SetStartAngle(double a) { m_startAngle = a; }
  void SetStopAngle(double a) { m_stopAngle = a; }

  // Compares exactly, member by member: arcs whose angles differ by a full turn are unequal, and a
  // NaN radius or angle makes an arc unequal to itself.
  friend bool operator==(const ArcParam&, const ArcParam&) = default;

 private:
  AComplex<double> m_center;
  double m_radius = 0.0;
  double m_startAngle = 0.0;
  double m_stopAngle = 0.0;
};
