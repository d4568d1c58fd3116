#pragma once
// The selection mode's state for a press on a table grid line: the border is tracked and a
// column border gives its column the new width.
#include "interaction/SelectionModeHitState.h"
#include "plot/PlotApi.h"

class CProbeGridLineHit;

class PLOT_API CSelectionModeDragGridLineState : public SelectionModeHitState<CProbeGridLineHit> {
 public:
  explicit CSelectionModeDragGridLineState(SelectionMode& mode);
  ~CSelectionModeDragGridLineState() override;

  // --- IUIInteractor: 10 for a column border, 9 for a row or header border, 4 when idle.
  int GetCursorCode() const override;
  // Tracks the border, then returns to click-wait (also for a hit without table).
  void OnLButtonDown(int x, int y, UINT flags) override;

 private:
  void TrackLine(int x, int y);
};
