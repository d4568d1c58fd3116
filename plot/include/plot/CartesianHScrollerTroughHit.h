#pragma once
// A probe on the scroller's strip beside the thumb: a press or a double click pages the X
// window toward the mouse; move and release do nothing.
#include "plot/BaseProbeReflectionHit.h"
#include "plot/PlotApi.h"

class ICartesianHorizScrollerImpl;

class PLOT_API CartesianHScrollerTroughHit : public BaseProbeReflectionHit {
 public:
  static constexpr int kCursor = 4;

  explicit CartesianHScrollerTroughHit(ICartesianHorizScrollerImpl* scroller)
      : m_pScroller(scroller) {}
  ~CartesianHScrollerTroughHit() override;

  std::unique_ptr<IPlotProbeHit> Clone() const override;
  bool GetCursorCode(int& cursor) const override;
  void OnButtonDown(int x, int y, unsigned int flags, IPlotRefreshContext& context) override;
  void OnMouseMove(int, int, IPlotRefreshContext&) override {}
  void OnButtonUp(int, int, IPlotRefreshContext&) override {}
  void OnDoubleClick(int x, int y, IPlotRefreshContext& context) override;

  ICartesianHorizScrollerImpl* GetScroller() const { return m_pScroller; }

 private:
  ICartesianHorizScrollerImpl* m_pScroller;
};
