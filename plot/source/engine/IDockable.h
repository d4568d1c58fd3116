#pragma once
// A drawing that may be docked at a side of the plot (legends and tables).
#include "plot/PlotApi.h"

class PLOT_API IDockable {
 public:
  virtual ~IDockable();
  // An EDockMode value: DM_NONE (floating), DM_RIGHT or DM_LEFT.
  virtual int GetDockMode() const = 0;
};
