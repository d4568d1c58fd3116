#pragma once
// What a probe under the cursor found (a plot item and where). The interaction states never
// look at the drawing that made it: they ask for its tooltip, clone it to hold on to it, and
// dispatch on its class through a visitor.
#include <memory>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotProbeHitVisitor;

class PLOT_API IPlotProbeHit {
 public:
  virtual ~IPlotProbeHit();
  // The tooltip, one line per element; false (and no tooltip shown) for a hit without text.
  virtual bool GetTooltip(std::vector<AString>& lines) const = 0;
  // A hit of the same class with the same data; referenced objects are shared.
  virtual std::unique_ptr<IPlotProbeHit> Clone() const = 0;
  // Calls the one Visit of the visitor that belongs to the hit's class.
  virtual void Accept(IPlotProbeHitVisitor& visitor) = 0;
};
