/*
 * Builds, combines and inverts 4x4 transforms for column vectors: in a * b, b acts first. The
 * array conversions copy the sixteen elements in storage order, without transposing. The builders
 * write just some elements and rely on a default Matrix4 being the identity for the rest.
 */
#include "kxscene/camera/Matrix4.h"

#include <cmath>

Matrix4 Matrix4::FromFloats(const float f[16]) {
  Matrix4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = f[i];
  return r;
}

Matrix4 Matrix4::FromDoubles(const double d[16]) {
  Matrix4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = d[i];
  return r;
}

void Matrix4::ToFloats(float f[16]) const {
  for (int i = 0; i < 16; ++i) f[i] = static_cast<float>(m[i]);
}

Matrix4 Matrix4::Ortho(double left, double right, double bottom, double top, double nearVal,
                       double farVal) {
  Matrix4 r;
  const double w = right - left, h = top - bottom, d = farVal - nearVal;
  // A zero extent leaves its axis at the default instead of dividing by zero.
  if (w != 0) {
    // Sends left to -1 and right to 1: the range 0 to 10 gives scale 0.2 and offset -1.
    r.at(0, 0) = 2 / w;
    r.at(0, 3) = -(right + left) / w;
  }
  if (h != 0) {
    r.at(1, 1) = 2 / h;
    r.at(1, 3) = -(top + bottom) / h;
  }
  if (d != 0) {
    // Negative because the view looks along -z: near 1 and far 3 send z = -1 to -1 and z = -3 to
    // 1.
    r.at(2, 2) = -2 / d;
    r.at(2, 3) = -(farVal + nearVal) / d;
  }
  return r;
}

namespace {
void Normalize(double v[3]) {
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  // A zero vector stays zero rather than becoming NaN.
  if (n > 0) {
    v[0] /= n;
    v[1] /= n;
    v[2] /= n;
  }
}
void Cross(const double a[3], const double b[3], double out[3]) {
  out[0] = a[1] * b[2] - a[2] * b[1];
  out[1] = a[2] * b[0] - a[0] * b[2];
  out[2] = a[0] * b[1] - a[1] * b[0];
}
}  // namespace

// The up vector must not be parallel to the view direction, or the side vector and the recomputed
// up are both zero and the matrix has no inverse.
Matrix4 Matrix4::LookAt(const double eye[3], const double target[3], const double up[3]) {
  double f[3] = {target[0] - eye[0], target[1] - eye[1], target[2] - eye[2]};
  Normalize(f);
  double u[3] = {up[0], up[1], up[2]};
  double s[3];
  Cross(f, u, s);
  Normalize(s);
  // Makes up perpendicular to the view direction even when the given one is tilted; s and f are
  // perpendicular unit vectors, so no normalising is needed.
  Cross(s, f, u);
  Matrix4 r;
  for (int c = 0; c < 3; ++c) {
    r.at(0, c) = s[c];
    r.at(1, c) = u[c];
    r.at(2, c) = -f[c];
  }
  // Moves the eye to the origin before rotating: from eye (0, 0, 5), the target (0, 0, 0) lands at
  // z = -5.
  return r * Translate(-eye[0], -eye[1], -eye[2]);
}

Matrix4 Matrix4::Translate(double x, double y, double z) {
  Matrix4 r;
  r.at(0, 3) = x;
  r.at(1, 3) = y;
  r.at(2, 3) = z;
  return r;
}

Matrix4 Matrix4::Scale(double x, double y, double z) {
  Matrix4 r;
  r.at(0, 0) = x;
  r.at(1, 1) = y;
  r.at(2, 2) = z;
  return r;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
  Matrix4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      double s = 0;
      for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

// The arrays must not overlap, since out is written while in is still being read.
void Matrix4::Transform(const double in[4], double out[4]) const {
  for (int row = 0; row < 4; ++row) {
    double s = 0;
    for (int k = 0; k < 4; ++k) s += at(row, k) * in[k];
    out[row] = s;
  }
}

bool Matrix4::Invert(Matrix4& out) const {
  // Gauss-Jordan with partial pivoting on a row-major working copy.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      a[r][c] = at(r, c);
      a[r][c + 4] = (r == c) ? 1 : 0;
    }
  for (int col = 0; col < 4; ++col) {
    int pivot = col;
    // Picks the largest remaining entry as divisor, which limits rounding errors.
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // Only an exact zero counts as singular. Returning here leaves out untouched.
    if (a[pivot][col] == 0 || !std::isfinite(a[pivot][col])) return false;
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
    // Copied first, because the loop overwrites the pivot itself.
    const double p = a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] /= p;
    // Clears the column above and below the pivot, so no back substitution is needed.
    for (int r = 0; r < 4; ++r) {
      if (r == col || a[r][col] == 0) continue;
      const double f = a[r][col];
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  // The left half is now the identity and the right half the inverse.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.at(r, c) = a[r][c + 4];
  return true;
}
