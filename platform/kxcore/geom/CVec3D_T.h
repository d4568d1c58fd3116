/*
 * Supplies the arithmetic, dot and cross products that the point, matrix and frame code builds on.
 */
#pragma once
// A direction or displacement in space.
#include <cmath>

template <class T>
class CVec3D_T {
 public:
  T x{}, y{}, z{};

  constexpr CVec3D_T() = default;
  constexpr CVec3D_T(T px, T py, T pz) : x(px), y(py), z(pz) {}

  T Length() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr T Dot(const CVec3D_T& o) const { return x * o.x + y * o.y + z * o.z; }
  // Right-handed: (1,0,0) cross (0,1,0) gives (0,0,1), and swapping the operands flips the sign.
  // Parallel vectors give zero.
  constexpr CVec3D_T Cross(const CVec3D_T& o) const {
    return CVec3D_T(y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x);
  }

  friend constexpr CVec3D_T operator+(const CVec3D_T& a, const CVec3D_T& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr CVec3D_T operator-(const CVec3D_T& a, const CVec3D_T& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr CVec3D_T operator*(const CVec3D_T& a, T s) {
    return {a.x * s, a.y * s, a.z * s};
  }
  // Compares exactly, without a tolerance; a NaN component makes a vector unequal even to itself.
  friend constexpr bool operator==(const CVec3D_T& a, const CVec3D_T& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
  }
};
