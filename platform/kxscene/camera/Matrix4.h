#pragma once
// A 4x4 transform in OpenGL's column-major order (element (row r, column c) at m[c*4 + r]).
// The draw function hands its model-view and projection out in this order, and gluProject and
// gluUnProject take it.
#include <array>

struct Matrix4 {
  std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

  static Matrix4 Identity() { return Matrix4{}; }
  static Matrix4 FromFloats(const float f[16]);
  static Matrix4 FromDoubles(const double d[16]);
  void ToFloats(float f[16]) const;

  double& at(int row, int col) { return m[col * 4 + row]; }
  double at(int row, int col) const { return m[col * 4 + row]; }

  // glOrtho: x left..right and y bottom..top go to -1..1, eye z -nearVal..-farVal to -1..1.
  // Degenerate ranges (left == right, ...) leave that axis unscaled instead of dividing by 0.
  static Matrix4 Ortho(double left, double right, double bottom, double top, double nearVal,
                       double farVal);
  // gluLookAt: the eye looks at the target with the given up direction.
  static Matrix4 LookAt(const double eye[3], const double target[3], const double up[3]);
  static Matrix4 Translate(double x, double y, double z);
  static Matrix4 Scale(double x, double y, double z);

  friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
  // out = M * (x, y, z, w)
  void Transform(const double in[4], double out[4]) const;
  // False when the matrix is singular; `out` is then unchanged.
  bool Invert(Matrix4& out) const;
};
