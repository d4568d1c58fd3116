/*
 * The constructors work out a viewport in device pixels and hand it to Initialize with the limits:
 * one takes the whole device and widens the limits, the other keeps the limits and cuts the
 * viewport down to a square. The window mapping helpers keep no state. They read the matrices and
 * viewport from the device's draw function at each call, so a result holds only for the projection
 * current at that moment.
 */
#include "polar/PolarPlotSubViewContext.h"

#include <cmath>

#include "kxscene/camera/GluProject.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxvistools/draw/vgl_DrawFun.h"

namespace {

constexpr auto kPolarLogicalExtent = static_cast<double>(viewport_math::kLogicalExtent);

struct PolarMatrices {
  double model[16];
  double proj[16];
  int view[4];
};

// The draw function delivers floats while the projection routines take doubles, hence the copy. On
// false, m is not filled and must not be used.
bool ReadPolarMatrices(IDraw3DDevice* device, PolarMatrices& m) {
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr) return false;
  float model[16], proj[16];
  df->GetFloat(vgl_DrawFun::kFloatModelView, model);
  df->GetFloat(vgl_DrawFun::kFloatProjection, proj);
  df->GetInteger(vgl_DrawFun::kIntViewport, m.view);
  for (int i = 0; i < 16; ++i) {
    m.model[i] = model[i];
    m.proj[i] = proj[i];
  }
  return true;
}

}  // namespace

PolarPlotSubViewContext::PolarPlotSubViewContext(IDraw3DDevice* device, double x0, double x1,
                                                 double y0, double y1) {
  // Without a device both sizes are 0, which KeepAspectLimits accepts. The viewport has y up, so
  // its top is the device height.
  const long w = DeviceWidth(device), h = DeviceHeight(device);
  const Limits l = KeepAspectLimits(w, h, Limits{x0, x1, y0, y1});
  Initialize(device, RECT{0, h, w, 0}, l.x0, l.x1, l.y0, l.y1, kNear, kFar);
}

PolarPlotSubViewContext::PolarPlotSubViewContext(IDraw3DDevice* device, const RECT& logical,
                                                 double x0, double x1, double y0, double y1) {
  Initialize(device, SquareViewport(DeviceWidth(device), DeviceHeight(device), logical), x0, x1, y0,
             y1, kNear, kFar);
}

PolarPlotSubViewContext::~PolarPlotSubViewContext() = default;

long PolarPlotSubViewContext::DeviceWidth(const IDraw3DDevice* device) {
  long w = 0, h = 0;
  if (device == nullptr || !device->GetDeviceSize(w, h)) return 0;
  return w;
}

long PolarPlotSubViewContext::DeviceHeight(const IDraw3DDevice* device) {
  long w = 0, h = 0;
  if (device == nullptr || !device->GetDeviceSize(w, h)) return 0;
  return h;
}

// On a 200 x 100 device, limits of -1..1 both ways become -2..2 across and stay -1..1 down, 50
// pixels to the unit in each direction. The widened axis is scaled from its own range, so units
// come out equal only when the two ranges given are equal.
PolarPlotSubViewContext::Limits PolarPlotSubViewContext::KeepAspectLimits(long width, long height,
                                                                          const Limits& limits) {
  const double w = width == 0 ? 1.0 : static_cast<double>(width);
  const double h = height == 0 ? 1.0 : static_cast<double>(height);
  Limits out = limits;
  if (h < w) {
    const double r = (w / h) * (limits.x1 - limits.x0);
    const double c = (limits.x0 + limits.x1) / 2.0;
    out.x0 = c - r / 2.0;
    out.x1 = c + r / 2.0;
  } else {
    const double r = (h / w) * (limits.y1 - limits.y0);
    const double c = (limits.y0 + limits.y1) / 2.0;
    out.y0 = c - r / 2.0;
    out.y1 = c + r / 2.0;
  }
  return out;
}

RECT PolarPlotSubViewContext::SquareViewport(long width, long height, const RECT& logical) {
  RECT r{static_cast<long>(width * logical.left / kPolarLogicalExtent),
         static_cast<long>(height * logical.top / kPolarLogicalExtent),
         static_cast<long>(width * logical.right / kPolarLogicalExtent),
         static_cast<long>(height * logical.bottom / kPolarLogicalExtent)};
  // The longer direction is cut to the shorter about its centre. Pixels 100 to 500 across and 50
  // to 350 up are 400 by 300, so c is 300, half is 150 and the result runs from 150 to 450 across.
  if (r.top - r.bottom < r.right - r.left) {
    const long c = (r.left + r.right) / 2;
    const long half = (r.top - r.bottom) / 2;
    r.left = c - half;
    r.right = c + half;
  } else {
    const long c = (r.top + r.bottom) / 2;
    const long half = (r.right - r.left) / 2;
    r.bottom = c - half;
    r.top = c + half;
  }
  return r;
}

PolarPlotSubViewContext::Limits PolarPlotSubViewContext::CameraLimitsToRect(const Limits& limits,
                                                                            const RECT& rect) {
  // Maps -1 to the left edge and 1 to the right: between 1000 and 3000, a limit of 0.5 lands on
  // 2500. Nothing is clamped, so limits beyond -1..1 fall outside the rectangle.
  auto x = [&](double v) { return rect.left + (rect.right - rect.left) * (v + 1.0) / 2.0; };
  auto y = [&](double v) { return rect.bottom + (rect.top - rect.bottom) * (v + 1.0) / 2.0; };
  return Limits{x(limits.x0), x(limits.x1), y(limits.y0), y(limits.y1)};
}

bool PolarPlotSubViewContext::ChartToWindow(IDraw3DDevice* device, double x, double y, int& wx,
                                            int& wy) {
  PolarMatrices m;
  if (!ReadPolarMatrices(device, m)) return false;
  double winX = 0, winY = 0, winZ = 0;
  if (!gluProject(x, y, 0.0, m.model, m.proj, m.view, &winX, &winY, &winZ)) return false;
  // A point far off the window (a range the chart cannot scale by) has no pixel.
  constexpr double kLimit = 1 << 24;
  // Written as a negated comparison so that NaN is refused too; converting NaN or a value too
  // large for an int would be undefined. The outputs are still untouched at this point.
  if (!(std::fabs(winX) < kLimit) || !(std::fabs(winY) < kLimit)) return false;
  wx = static_cast<int>(winX);
  wy = static_cast<int>(winY);
  return true;
}

// Maps two opposite corners and writes rect only when both succeed, so a failure leaves the
// caller's rectangle as it was.
bool PolarPlotSubViewContext::RectToWindow(IDraw3DDevice* device, RECT& rect) {
  int l = 0, b = 0, r = 0, t = 0;
  if (!ChartToWindow(device, rect.left, rect.bottom, l, b) ||
      !ChartToWindow(device, rect.right, rect.top, r, t))
    return false;
  rect = RECT{l, t, r, b};
  return true;
}

bool PolarPlotSubViewContext::WindowToChart(IDraw3DDevice* device, double wx, double wy, double& x,
                                            double& y) {
  PolarMatrices m;
  if (!ReadPolarMatrices(device, m)) return false;
  double z = 0;
  // Unprojects at window depth 0 and drops z: in an orthographic view straight along z, x and y
  // are the same at every depth.
  return gluUnProject(wx, wy, 0.0, m.model, m.proj, m.view, &x, &y, &z) != 0;
}
