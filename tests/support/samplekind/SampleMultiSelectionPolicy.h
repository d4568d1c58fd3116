#pragma once
// The sample kind lets any drawings be selected together.
#include "plot/IMultiSelectionPolicy.h"

class SampleMultiSelectionPolicy : public IMultiSelectionPolicy {
 public:
  ~SampleMultiSelectionPolicy() override;
  bool CanSelectTogether(const std::list<const IPlotDrawing*>&,
                         const IPlotDrawing&) const override {
    return true;
  }
};
