#pragma once
// The view of a Nyquist plot (plot type 23): the rectangular plot's view, laid out for the
// Nyquist manager's curve group, without x-markers (marker functions 11).
#include "plot/CartesianPlotView.h"
#include "plot/PlotApi.h"

class PLOT_API NyquistPlotView : public CartesianPlotView {
  DECLARE_DYNAMIC(NyquistPlotView)

 public:
  explicit NyquistPlotView(IPlotDoc& doc);
  ~NyquistPlotView() override;

 protected:
  bool SupportXMarker() override { return false; }

  DECLARE_MESSAGE_MAP()
};
