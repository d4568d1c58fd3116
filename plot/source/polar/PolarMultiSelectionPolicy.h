#pragma once
// The selection policy of the polar family: any drawing may join the selection. Polar charts
// are not expected to ask; reaching it is reported.
#include "plot/IMultiSelectionPolicy.h"
#include "plot/PlotApi.h"

class PLOT_API PolarMultiSelectionPolicy : public IMultiSelectionPolicy {
 public:
  ~PolarMultiSelectionPolicy() override;
  bool CanSelectTogether(const std::list<const IPlotDrawing*>& selection,
                         const IPlotDrawing& candidate) const override;
};
