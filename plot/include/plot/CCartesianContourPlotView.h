#pragma once
// The view of the Cartesian contour plot (plot type 7): a rectangular view laid out by the
// Cartesian layout manager over the contour plot's graph sub-view. Contour traces take no trace
// characteristics ("&Add..." is greyed), marker functions are reduced to point markers, and the
// view shows colour keys.
#include <memory>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class CartesianLayoutManager;

class PLOT_API CCartesianContourPlotView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(CCartesianContourPlotView)

 public:
  // The command of "&Add..." in the "Trace Characteristics" menu.
  static constexpr unsigned kCmdAddTraceCharacteristics = 45512;

  explicit CCartesianContourPlotView(IPlotDoc& doc);
  ~CCartesianContourPlotView() override;

  // The layout manager, or null when the plot's manager is not the Cartesian contour one.
  CartesianLayoutManager* GetCartesianLayoutManager() const { return m_pLayoutManager.get(); }
  using BasePlotView::DoGetLayoutManager;
  int GetSnapMode() override { return 5; }
  using BaseCartesianPlotView::GetSnapMode;
  bool SupportsColorKeys() override { return true; }

 protected:
  void OnUpdateAddTraceCharacteristics(CCmdUI* cmdUI);

  DECLARE_MESSAGE_MAP()

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  unsigned GetSupportedMarkerFuncs() override { return kMarkerFuncPoint; }

  std::unique_ptr<CartesianLayoutManager> m_pLayoutManager;
};
