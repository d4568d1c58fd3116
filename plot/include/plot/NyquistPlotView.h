#pragma once
// The view of a Nyquist plot (plot type 23): a rectangular-family view laid out by the Cartesian
// layout manager for the Nyquist manager's curve group, without x-markers (marker functions 11).
#include <memory>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class CartesianLayoutManager;

class PLOT_API NyquistPlotView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(NyquistPlotView)

 public:
  explicit NyquistPlotView(IPlotDoc& doc);
  ~NyquistPlotView() override;

  using BasePlotView::DoGetLayoutManager;
  using BasePlotView::GetSupportedMarkerFuncs;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  unsigned GetSupportedMarkerFuncs() override;

  std::unique_ptr<CartesianLayoutManager> m_pLayoutManager;
};
