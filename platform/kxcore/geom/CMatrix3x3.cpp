/*
 * Reads, writes and multiplies a 3 x 3 matrix; the row methods and the product go through Element
 * and SetElement and so share their range check, while Transposed indexes the array directly.
 */
#include "kxcore/geom/CMatrix3x3.h"

#include "kxcore/diag/Assert.h"

CMatrix3x3::CMatrix3x3() : m_e{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}} {}

bool CMatrix3x3::InRange(int row, int col) { return row >= 0 && row < 3 && col >= 0 && col < 3; }

double CMatrix3x3::Element(int row, int col) const {
  // An index out of range is reported and reads as 0, so the caller still gets a number.
  if (!KX_ASSERT(InRange(row, col))) return 0.0;
  return m_e[row][col];
}

void CMatrix3x3::SetElement(int row, int col, double v) {
  if (!KX_ASSERT(InRange(row, col))) return;
  m_e[row][col] = v;
}

void CMatrix3x3::SetRow(int row, const CVec3D_T<double>& v) {
  SetElement(row, 0, v.x);
  SetElement(row, 1, v.y);
  SetElement(row, 2, v.z);
}

CVec3D_T<double> CMatrix3x3::Row(int row) const {
  return CVec3D_T<double>(Element(row, 0), Element(row, 1), Element(row, 2));
}

CVec3D_T<double> CMatrix3x3::operator*(const CVec3D_T<double>& v) const {
  return CVec3D_T<double>(Row(0).Dot(v), Row(1).Dot(v), Row(2).Dot(v));
}

CMatrix3x3 CMatrix3x3::Transposed() const {
  CMatrix3x3 t;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) t.m_e[r][c] = m_e[c][r];
  return t;
}
