/*
 * Converts colours between bytes and floats, and recovers view limits from a projection matrix by
 * solving its scale and offset for clip coordinates -1 and 1.
 */
#include "kxscene/render/CoreVki.h"

#include <cmath>

#include "kxvistools/draw/vgl_DrawFun.h"

namespace core_vki {

void COLORREFToVkiColor(COLORREF color, float rgb[3]) {
  rgb[0] = GetRValue(color) / 255.0f;
  rgb[1] = GetGValue(color) / 255.0f;
  rgb[2] = GetBValue(color) / 255.0f;
}

namespace {
int ToByte(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  if (v >= 1.0f) return 255;
  // A channel of 0.5 gives 127.5, which lround takes up to 128.
  return static_cast<int>(std::lround(v * 255.0f));
}
}  // namespace

COLORREF VkiColorToCOLORREF(const float rgb[3]) {
  return RGB(ToByte(rgb[0]), ToByte(rgb[1]), ToByte(rgb[2]));
}

bool GetProjectionLimits(const vgl_DrawFun* df, double& x0, double& x1, double& y0, double& y1,
                         double& z0, double& z1) {
  if (!df) return false;
  const float* p = df->Projection();
  // Column-major: element (row r, column c) at p[c*4 + r].
  const double a = p[0], tx = p[12], b = p[5], ty = p[13], c = p[10], tz = p[14];
  // Zero scales would divide by zero below, and a bottom row other than 0 0 0 1 is not
  // orthographic. The outputs stay untouched on failure.
  if (a == 0 || b == 0 || c == 0 || p[3] != 0 || p[7] != 0 || p[11] != 0 || p[15] != 1)
    return false;
  x0 = (-1 - tx) / a;
  x1 = (1 - tx) / a;
  y0 = (-1 - ty) / b;
  y1 = (1 - ty) / b;
  // glOrtho: c = -2/(far-near), tz = -(far+near)/(far-near).
  z0 = (tz + 1) / c;
  // With near 1 and far 3, c is -1 and tz is -2, so z0 is 1 and z1 is 3.
  z1 = (tz - 1) / c;
  return true;
}

}  // namespace core_vki
