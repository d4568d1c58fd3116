#pragma once
// The face of every Cartesian-family view: the document's fit request re-applies the X view
// window through it on each view that has it.
#include "plot/IPlotView.h"
#include "plot/PlotApi.h"

class PLOT_API ICartesianPlotView : public virtual IPlotView {
 public:
  ~ICartesianPlotView() override;
  // Re-applies the X view window of the plot's scroll group in this view.
  virtual void FitXInView() = 0;
};
