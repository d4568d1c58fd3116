#pragma once
// Any drawings of a data table may be selected together.
#include "plot/IMultiSelectionPolicy.h"
#include "plot/PlotApi.h"

class PLOT_API CDataTableMultiSelectionPolicy : public IMultiSelectionPolicy {
 public:
  ~CDataTableMultiSelectionPolicy() override;
  bool CanSelectTogether(const std::list<const IPlotDrawing*>&,
                         const IPlotDrawing&) const override {
    return true;
  }
};
