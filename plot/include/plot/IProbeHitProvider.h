#pragma once
// What answers a probe at a screen point: a drawing, a curve group, a mediator.
#include <memory>

#include "plot/PlotApi.h"

class CScreen3DDevice;
class IPlotProbeHit;
class IPlotRefreshContext;

class PLOT_API IProbeHitProvider {
 public:
  virtual ~IProbeHitProvider();
  // x, y in screen pixels (y down); null when nothing is hit.
  virtual std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                        IPlotRefreshContext& context) = 0;
};

// A view's probing: everything it shows, or only its tables.
class PLOT_API IProbeHitProvider2 {
 public:
  virtual ~IProbeHitProvider2() = default;
  virtual std::unique_ptr<IPlotProbeHit> ProbeHit(int x, int y) = 0;
  virtual std::unique_ptr<IPlotProbeHit> ProbeTableHit(int x, int y) = 0;
};
