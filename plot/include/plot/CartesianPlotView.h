#pragma once
// The view of the rectangular plot (plot types 1 and 6): the Cartesian layout manager over the
// mediator's graph sub-view, the view's interaction state machine, and the marker functions the
// plot offers (all four with x-markers; type 6 has no x-markers).
#include <memory>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class CartesianLayoutManager;

class PLOT_API CartesianPlotView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(CartesianPlotView)

 public:
  explicit CartesianPlotView(IPlotDoc& doc);
  ~CartesianPlotView() override;

  // The layout manager, or null when the plot's manager is not the Cartesian one.
  CartesianLayoutManager* GetCartesianLayoutManager() const { return m_pLayoutManager.get(); }
  using BasePlotView::DoGetLayoutManager;
  using BasePlotView::GetSupportedMarkerFuncs;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // True unless the plot type is 6.
  bool SupportXMarker();
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  unsigned GetSupportedMarkerFuncs() override;

  std::unique_ptr<CartesianLayoutManager> m_pLayoutManager;
};
