#pragma once
// The drawing context of a polar chart: an orthographic projection of the chart's camera
// limits onto a square viewport, so that the chart's circle stays round on any device. Its
// static helpers map between chart coordinates, logical layout units and window pixels.
#include "engine/PlotSubViewContext.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IDraw3DDevice;

class PLOT_API PolarPlotSubViewContext : public PlotSubViewContext {
 public:
  struct Limits {
    double x0 = -1.0, x1 = 1.0, y0 = -1.0, y1 = 1.0;
  };

  // The whole device, the limits widened to keep the device's aspect ratio.
  PolarPlotSubViewContext(IDraw3DDevice* device, double x0, double x1, double y0, double y1);
  // The square viewport of a logical rectangle (top above bottom) showing the limits as given.
  PolarPlotSubViewContext(IDraw3DDevice* device, const RECT& logical, double x0, double x1,
                          double y0, double y1);
  ~PolarPlotSubViewContext() override;

  // The limits widened about their centre to the aspect ratio of a w x h pixel device (a
  // size of 0 counts as 1).
  static Limits KeepAspectLimits(long width, long height, const Limits& limits);
  // The largest square of device pixels (y up) centred in a logical rectangle (top above
  // bottom) on a w x h device.
  static RECT SquareViewport(long width, long height, const RECT& logical);
  // Camera limits on the -1..1 chart mapped into a logical rectangle (top above bottom).
  static Limits CameraLimitsToRect(const Limits& limits, const RECT& rect);

  // The draw function's current matrices and viewport: a chart point to window pixels (y up,
  // truncated), a chart rectangle to window pixels, window pixels back to the chart. False
  // when the device has no draw function or the point cannot be mapped.
  static bool ChartToWindow(IDraw3DDevice* device, double x, double y, int& wx, int& wy);
  static bool RectToWindow(IDraw3DDevice* device, RECT& rect);
  static bool WindowToChart(IDraw3DDevice* device, double wx, double wy, double& x, double& y);

 private:
  static long DeviceWidth(const IDraw3DDevice* device);
  static long DeviceHeight(const IDraw3DDevice* device);
};
