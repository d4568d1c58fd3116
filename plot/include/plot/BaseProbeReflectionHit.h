#pragma once
// A hit that takes the mouse events of one press-move-release back from the reflect state
// (x, y in client pixels; flags the button-message flags). No tooltip.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class IPlotRefreshContext;

class PLOT_API BaseProbeReflectionHit : public IPlotProbeHit {
 public:
  ~BaseProbeReflectionHit() override;

  // Empties the lines; false.
  bool GetTooltip(std::vector<AString>& lines) const override;
  // Visited through the reflection-hit overload.
  void Accept(IPlotProbeHitVisitor& visitor) override;

  // Stores the hover cursor kind and returns true; false leaves the cursor to the caller.
  virtual bool GetCursorCode(int& cursor) const = 0;
  virtual void OnButtonDown(int x, int y, unsigned int flags, IPlotRefreshContext& context) = 0;
  virtual void OnMouseMove(int x, int y, IPlotRefreshContext& context) = 0;
  virtual void OnButtonUp(int x, int y, IPlotRefreshContext& context) = 0;
  virtual void OnDoubleClick(int x, int y, IPlotRefreshContext& context) = 0;
};
