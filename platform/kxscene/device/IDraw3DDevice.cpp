/*
 * Maps points between world and device by copying the draw function's current matrices and
 * viewport and passing them to the GLU routines. Nothing is cached, so results follow whatever
 * transforms are set at the time of the call, including those of a temporary camera context.
 */
#include "kxscene/device/IDraw3DDevice.h"

#include <algorithm>
#include <cmath>

#include "kxscene/camera/GluProject.h"
#include "kxvistools/draw/vgl_DrawFun.h"

namespace {
struct Transforms {
  double model[16];
  double proj[16];
  int view[4];
};

// Copied element by element into the double arrays that gluProject and gluUnProject take.
bool Current(const vgl_DrawFun* df, Transforms& t) {
  if (!df) return false;
  for (int i = 0; i < 16; ++i) {
    t.model[i] = df->ModelView()[i];
    t.proj[i] = df->Projection()[i];
  }
  for (int i = 0; i < 4; ++i) t.view[i] = df->Viewport()[i];
  return true;
}
}  // namespace

bool IDraw3DDevice::GetViewport(int view[4]) const {
  const vgl_DrawFun* df = GetDrawFun();
  if (!df || !view) return false;
  for (int i = 0; i < 4; ++i) view[i] = df->Viewport()[i];
  return true;
}

bool IDraw3DDevice::WorldToDevice(const double w[3], double d[3]) const {
  Transforms t;
  return w && d && Current(GetDrawFun(), t) &&
         gluProject(w[0], w[1], w[2], t.model, t.proj, t.view, &d[0], &d[1], &d[2]) != 0;
}

bool IDraw3DDevice::DeviceToWorld(const double d[3], double w[3]) const {
  Transforms t;
  return w && d && Current(GetDrawFun(), t) &&
         gluUnProject(d[0], d[1], d[2], t.model, t.proj, t.view, &w[0], &w[1], &w[2]) != 0;
}

// Projects the point, steps one pixel right and one pixel up at the same depth, and measures how
// far each step lands from the point in the world. With 10 units across 500 pixels and 10 up 200
// pixels, the lengths are 0.02 and 0.05, and 0.05 is returned.
double IDraw3DDevice::GetPixelWorldSize(const double point[3]) const {
  Transforms t;
  if (!point || !Current(GetDrawFun(), t)) return 0.0;
  const double* model = t.model;
  const double* proj = t.proj;
  const int* view = t.view;
  double wx, wy, wz;
  if (!gluProject(point[0], point[1], point[2], model, proj, view, &wx, &wy, &wz)) return 0.0;
  double ax, ay, az, bx, by, bz;
  if (!gluUnProject(wx + 1, wy, wz, model, proj, view, &ax, &ay, &az)) return 0.0;
  if (!gluUnProject(wx, wy + 1, wz, model, proj, view, &bx, &by, &bz)) return 0.0;
  const double lx = std::hypot(ax - point[0], ay - point[1], az - point[2]);
  const double ly = std::hypot(bx - point[0], by - point[1], bz - point[2]);
  const double r = std::max(lx, ly);
  // An overflowed or NaN length is reported as 0, like a failed projection.
  return std::isfinite(r) ? r : 0.0;
}
