#pragma once
// The view of a stacked plot (plot type 21): a Cartesian-family view that lays the plot out as
// one row per curve over the shared X axis, offers every marker function and no accumulate
// mode; input, commands, drawing, printing and copying are the Cartesian and base views'.
#include <memory>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class BaseLayoutManager;
class StackedLayoutManager;

class PLOT_API StackedView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(StackedView)

 public:
  explicit StackedView(IPlotDoc& doc);
  ~StackedView() override;

  const StackedLayoutManager& GetStackedLayoutManager() const { return *m_pLayoutManager; }
  // The manager of the plot's common items (header, legends, notes, tables).
  const BaseLayoutManager& GetCommonLayoutManager() const;
  using BasePlotView::DoGetLayoutManager;
  using BasePlotView::GetSupportedMarkerFuncs;

 protected:
  DECLARE_MESSAGE_MAP()
  // The Cartesian menu, without "Accum&ulate" and the separator it leaves.
  void DoUpdatePlotContextMenu(CMenu* menu) override;
  bool SupportsAccumulateMode() const override { return false; }

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  // Every marker function.
  unsigned GetSupportedMarkerFuncs() override;

  std::unique_ptr<StackedLayoutManager> m_pLayoutManager;
};
