#pragma once
// A direction of length one. Made from any non-zero finite vector; a zero or non-finite
// vector cannot be normalised and gives the x axis (callers check IsValid).
#include <cmath>

#include "kxcore/geom/CVec3D_T.h"

template <class T>
class CUnitVector3D_T {
 public:
  constexpr CUnitVector3D_T() = default;
  CUnitVector3D_T(T px, T py, T pz) : CUnitVector3D_T(CVec3D_T<T>(px, py, pz)) {}
  explicit CUnitVector3D_T(const CVec3D_T<T>& v) {
    const T len = v.Length();
    m_valid = std::isfinite(len) && len > T(0);
    if (m_valid) m_v = CVec3D_T<T>(v.x / len, v.y / len, v.z / len);
  }

  bool IsValid() const { return m_valid; }
  T X() const { return m_v.x; }
  T Y() const { return m_v.y; }
  T Z() const { return m_v.z; }
  const CVec3D_T<T>& AsVector() const { return m_v; }

 private:
  CVec3D_T<T> m_v{T(1), T(0), T(0)};
  bool m_valid = true;
};
