#pragma once
// Which drawings may be selected together in a plot kind.
#include <list>

#include "plot/PlotApi.h"

class IPlotDrawing;

class PLOT_API IMultiSelectionPolicy {
 public:
  virtual ~IMultiSelectionPolicy();
  // Whether the candidate may join the current selection (the selection manager's list).
  virtual bool CanSelectTogether(const std::list<const IPlotDrawing*>& selection,
                                 const IPlotDrawing& candidate) const = 0;
};
