#pragma once
// The view of the Cartesian contour plot (plot type 7): a rectangular view laid out by the
// Cartesian layout manager over the contour plot's graph sub-view. Contour traces take no trace
// characteristics ("&Add..." is greyed), marker functions are reduced to point markers, and the
// view shows colour keys.
#include "plot/CartesianPlotView.h"
#include "plot/PlotApi.h"

class PLOT_API CCartesianContourPlotView : public CartesianPlotView {
  DECLARE_DYNAMIC(CCartesianContourPlotView)

 public:
  // The command of "&Add..." in the "Trace Characteristics" menu.
  static constexpr unsigned kCmdAddTraceCharacteristics = 45512;

  explicit CCartesianContourPlotView(IPlotDoc& doc);
  ~CCartesianContourPlotView() override;

  int GetSnapMode() override { return 5; }
  using CartesianPlotView::GetSnapMode;
  bool SupportsColorKeys() override { return true; }

 protected:
  void OnUpdateAddTraceCharacteristics(CCmdUI* cmdUI);

  DECLARE_MESSAGE_MAP()

 private:
  unsigned GetSupportedMarkerFuncs() override { return kMarkerFuncPoint; }
};
