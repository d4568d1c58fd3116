/*
 * Builds a frame from two directions that need not be perpendicular and maps points into it and
 * back. A valid x axis is kept, y comes from z cross x, and z is then recomputed from both, so the
 * rows are orthonormal and the transpose undoes the matrix.
 */
#include "kxcore/geom/coordinate_transf.h"

#include <cmath>

#include "kxcore/diag/Assert.h"

namespace {

// Divides without a check, so v must not be zero; the constructor replaces a y that is too short
// before calling this.
CVec3D_T<double> Normalized(const CVec3D_T<double>& v) {
  const double len = v.Length();
  return v * (1.0 / len);
}

}  // namespace

coordinate_transf::coordinate_transf() = default;

coordinate_transf::coordinate_transf(const CPos3D_T<double>& origin,
                                     const CUnitVector3D_T<double>& xAxis,
                                     const CUnitVector3D_T<double>& zAxis)
    : m_origin(origin) {
  const CVec3D_T<double> x = xAxis.IsValid() ? xAxis.AsVector() : CVec3D_T<double>(1, 0, 0);
  CVec3D_T<double> y = zAxis.AsVector().Cross(x);
  if (!KX_ASSERT(xAxis.IsValid() && zAxis.IsValid() && y.Length() > 1e-12)) {
    // Any axis not parallel to x gives a perpendicular.
    const CVec3D_T<double> helper =
        std::fabs(x.x) < 0.9 ? CVec3D_T<double>(1, 0, 0) : CVec3D_T<double>(0, 1, 0);
    y = helper.Cross(x);
  }
  y = Normalized(y);
  const CVec3D_T<double> z = x.Cross(y);  // unit, since x and y are orthonormal
  m_matrix.SetRow(0, x);
  m_matrix.SetRow(1, y);
  m_matrix.SetRow(2, z);
}

CPos3D_T<double> coordinate_transf::ToLocal(const CPos3D_T<double>& global) const {
  const CVec3D_T<double> v = m_matrix * (global - m_origin);
  return CPos3D_T<double>(v.x, v.y, v.z);
}

// Undoes ToLocal in the opposite order: rotate back first, then add the origin.
CPos3D_T<double> coordinate_transf::ToGlobal(const CPos3D_T<double>& local) const {
  return m_origin + m_matrix.Transposed() * CVec3D_T<double>(local.x, local.y, local.z);
}
