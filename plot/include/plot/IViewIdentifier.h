#pragma once
// The id of the plot view an object belongs to.
#include "plot/PlotApi.h"

class PLOT_API IViewIdentifier {
 public:
  virtual ~IViewIdentifier() = default;
  virtual long GetViewID() const = 0;
};
