#pragma once
// The view of the Smith contour plot (plot type 8): a polar chart view laid out by the polar
// layout manager over the contour plot's graph sub-view. Marker functions are reduced to point
// markers, and the view shows colour keys.
#include "plot/PlotApi.h"
#include "plot/PolarPlotView.h"

class PLOT_API CSmithContourPlotView : public PolarPlotView {
  DECLARE_DYNAMIC(CSmithContourPlotView)

 public:
  explicit CSmithContourPlotView(IPlotDoc& doc);
  ~CSmithContourPlotView() override;

  int GetSnapMode() override { return 5; }
  using PolarPlotView::GetSnapMode;
  bool SupportsColorKeys() override { return true; }

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  unsigned GetSupportedMarkerFuncs() override { return kMarkerFuncPoint; }
};
