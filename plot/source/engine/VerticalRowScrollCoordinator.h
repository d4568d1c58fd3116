#pragma once
// The row scroll state of a curve mediator's rows (one row per managed curve): the top visible
// row and, per view, the rectangle the rows got in the last layout. It does not clamp: callers
// keep the top row between 0 and the number of rows - 1, and a violation is only reported, so
// whoever indexes rows with it checks the index first.
#include <map>

#include "engine/IVerticalRowScrollCoordinator.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class ICurveMediator;

class PLOT_API VerticalRowScrollCoordinator : public IVerticalRowScrollCoordinator {
 public:
  // The mediator is not owned and outlives the coordinator.
  explicit VerticalRowScrollCoordinator(const ICurveMediator& mediator);
  ~VerticalRowScrollCoordinator() override;

  int GetTopRowIdx() const override { return m_topRowIdx; }
  void SetTopRow(int topRow) override;
  void ScrollDown(int n) override;
  void ScrollUp(int n) override;
  bool GetRowRect(RECT& out, const IViewIdentifier& row) const override;

  // Stores the rectangle under the row key of `row`, replacing an earlier one.
  void SetRowRect(const IViewIdentifier& row, const RECT& rect);

 private:
  int m_topRowIdx = 0;
  std::map<long, RECT> m_rowRects;
  const ICurveMediator& m_mediator;
};
