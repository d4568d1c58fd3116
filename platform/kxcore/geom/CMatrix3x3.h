/*
 * Holds a matrix that starts as the identity and is filled by element or row; multiplying treats
 * the vector as a column.
 */
#pragma once
// A 3 x 3 matrix of doubles, row-major.
#include "kxcore/geom/CVec3D_T.h"

class CMatrix3x3 {
 public:
  CMatrix3x3();  // identity

  double Element(int row, int col) const;
  void SetElement(int row, int col, double v);
  void SetRow(int row, const CVec3D_T<double>& v);
  CVec3D_T<double> Row(int row) const;

  CVec3D_T<double> operator*(const CVec3D_T<double>& v) const;
  CMatrix3x3 Transposed() const;

 private:
  static bool InRange(int row, int col);
  double m_e[3][3];
};
