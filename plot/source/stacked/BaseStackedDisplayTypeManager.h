#pragma once
// What the display-type managers of the stack-type plots (stacked and digital) share beyond the
// engine's manager: the sub-view of a stack, by which the per-stack layouts find their
// sub-views.
#include "engine/BaseDisplayTypeManager.h"
#include "plot/PlotApi.h"

class PLOT_API BaseStackedDisplayTypeManager : public BaseDisplayTypeManager {
 public:
  explicit BaseStackedDisplayTypeManager(IPlotDoc& doc);
  ~BaseStackedDisplayTypeManager() override;

  // The sub-view id of the stack's curve group; id::invalidID (reported) for an unknown stack.
  virtual long GetStackSubViewID(long stackID) const = 0;
};
