#pragma once
// A statistics visitor that has collected the plot's sources as they were at its making; the
// markers' managers ask one afresh for every question.
#include "plot/PlotDisplayDataManager.h"

template <class Stats>
class PlotSourceStats : public Stats {
 public:
  explicit PlotSourceStats(const PlotDisplayDataManager& manager) {
    this->CollectStats(manager.GetSourceList());
  }
};
