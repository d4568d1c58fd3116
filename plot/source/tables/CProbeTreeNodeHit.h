#pragma once
// A probe on an expand box of the digital legend's tree: a press collapses an expanded record
// or expands a collapsed one, in the legend and in the plot's rows; move, release and double
// click do nothing. No tooltip.
#include "plot/BaseProbeReflectionHit.h"
#include "plot/PlotApi.h"

class CDigitalLegendDrawing;

class PLOT_API CProbeTreeNodeHit : public BaseProbeReflectionHit {
 public:
  static constexpr int kCursor = 4;

  CProbeTreeNodeHit(CDigitalLegendDrawing* legend, long node) : m_pLegend(legend), m_node(node) {}
  ~CProbeTreeNodeHit() override;

  std::unique_ptr<IPlotProbeHit> Clone() const override;
  bool GetCursorCode(int& cursor) const override;
  void OnButtonDown(int x, int y, unsigned int flags, IPlotRefreshContext& context) override;
  void OnMouseMove(int, int, IPlotRefreshContext&) override {}
  void OnButtonUp(int, int, IPlotRefreshContext&) override {}
  void OnDoubleClick(int, int, IPlotRefreshContext&) override {}

  CDigitalLegendDrawing* GetLegend() const { return m_pLegend; }
  long GetNode() const { return m_node; }

 private:
  CDigitalLegendDrawing* m_pLegend;
  long m_node;
};
