#pragma once
// The view of a polar plot, a radiation pattern or a Smith chart (plot types 2 to 4): the polar
// layout manager over the mediator's graph sub-view, the view's interaction state machine and
// the marker functions the chart offers. Input, commands, menus, drawing, printing and copying
// are the base view's.
#include <memory>

#include "plot/BasePlotView.h"
#include "plot/PlotApi.h"

class BaseLayoutManager;
class PolarLayoutManager;

class PLOT_API PolarPlotView : public BasePlotView {
  DECLARE_DYNAMIC(PolarPlotView)

 public:
  explicit PolarPlotView(IPlotDoc& doc);
  ~PolarPlotView() override;

  // The layout manager, or null when the plot's manager is not the polar one and no derived
  // view made one.
  PolarLayoutManager* GetPolarLayoutManager() const { return m_pLayoutManager.get(); }
  using BasePlotView::DoGetLayoutManager;
  using BasePlotView::GetSupportedMarkerFuncs;

 protected:
  // A derived view whose manager is of another kind gives its own layout manager.
  void SetLayoutManager(std::unique_ptr<PolarLayoutManager> manager);

  DECLARE_MESSAGE_MAP()

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  // 11 on a radiation pattern, else 3.
  unsigned GetSupportedMarkerFuncs() override;

  std::unique_ptr<PolarLayoutManager> m_pLayoutManager;
  // What a view without a polar layout lays out: header, legend and notes.
  std::unique_ptr<BaseLayoutManager> m_pBasicLayout;
};
