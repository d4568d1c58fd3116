/*
 * Keeps points apart from displacements: the difference of two points is a vector, a point plus a
 * vector is a point, and no operator here adds two points.
 */
#pragma once
// A point in space.
#include "kxcore/geom/CVec3D_T.h"

template <class T>
class CPos3D_T {
 public:
  T x{}, y{}, z{};

  constexpr CPos3D_T() = default;
  constexpr CPos3D_T(T px, T py, T pz) : x(px), y(py), z(pz) {}

  friend constexpr CVec3D_T<T> operator-(const CPos3D_T& a, const CPos3D_T& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr CPos3D_T operator+(const CPos3D_T& p, const CVec3D_T<T>& v) {
    return {p.x + v.x, p.y + v.y, p.z + v.z};
  }
  friend constexpr bool operator==(const CPos3D_T& a, const CPos3D_T& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
};
