#pragma once
// The row scroll state a table keeps for itself when nobody shares one with it: the top row.
// It knows no row rectangles; the stacked plots' coordinator does.
#include "engine/IVerticalRowScrollCoordinator.h"
#include "plot/PlotApi.h"

class PLOT_API DummyVerticalRowScrollCoordinator : public IVerticalRowScrollCoordinator {
 public:
  int GetTopRowIdx() const override { return m_topRowIdx; }
  void SetTopRow(int topRow) override;
  void ScrollDown(int n) override;
  void ScrollUp(int n) override;
  // Not offered: reported, false.
  bool GetRowRect(RECT& out, const IViewIdentifier& row) const override;

 private:
  int m_topRowIdx = 0;
};
