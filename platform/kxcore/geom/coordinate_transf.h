#pragma once
// An orthonormal right-handed frame: an origin, an x axis, and a z axis made perpendicular to
// it (y = z x x). The matrix has the frame's axes as rows, so it takes global directions to
// frame coordinates; its transpose takes them back.
#include "kxcore/geom/CMatrix3x3.h"
#include "kxcore/geom/CPos3D_T.h"
#include "kxcore/geom/CUnitVector3D_T.h"

class coordinate_transf {
 public:
  coordinate_transf();  // the global frame
  // An x axis parallel to the z axis (or an invalid axis) is reported; the frame then keeps
  // the x axis and picks a z axis perpendicular to it.
  coordinate_transf(const CPos3D_T<double>& origin, const CUnitVector3D_T<double>& xAxis,
                    const CUnitVector3D_T<double>& zAxis);

  const CPos3D_T<double>& GetOrigin() const { return m_origin; }
  const CMatrix3x3& GetMatrix() const { return m_matrix; }
  CVec3D_T<double> GetXAxis() const { return m_matrix.Row(0); }
  CVec3D_T<double> GetYAxis() const { return m_matrix.Row(1); }
  CVec3D_T<double> GetZAxis() const { return m_matrix.Row(2); }

  CPos3D_T<double> ToLocal(const CPos3D_T<double>& global) const;
  CPos3D_T<double> ToGlobal(const CPos3D_T<double>& local) const;

 private:
  CPos3D_T<double> m_origin;
  CMatrix3x3 m_matrix;
};
