#pragma once
// The view of a Bode plot (plot type 20): a Cartesian-family view that lays the plot out as a
// magnitude half over a phase half and offers every marker function; input, commands, menus,
// drawing, printing and copying are the Cartesian and base views'.
#include <memory>

#include "plot/BaseCartesianPlotView.h"
#include "plot/PlotApi.h"

class BaseLayoutManager;
class BodeLayoutManager;

class PLOT_API BodePlotView : public BaseCartesianPlotView {
  DECLARE_DYNAMIC(BodePlotView)

 public:
  explicit BodePlotView(IPlotDoc& doc);
  ~BodePlotView() override;

  const BodeLayoutManager& GetBodeLayoutManager() const { return *m_pLayoutManager; }
  // The manager of the plot's common items (header, legends, notes, tables).
  const BaseLayoutManager& GetCommonLayoutManager() const;
  using BasePlotView::DoGetLayoutManager;
  using BasePlotView::GetSupportedMarkerFuncs;

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  IPlotDrawingLayoutManager& DoGetLayoutManager() override;
  // Every marker function.
  unsigned GetSupportedMarkerFuncs() override;

  std::unique_ptr<BodeLayoutManager> m_pLayoutManager;
};
