#pragma once
// The selection mode's state for a press on a resize handle of a note, legend or table: the
// handle follows a tracked rectangle within the item's size limits and the view.
#include "interaction/SelectionModeHitState.h"
#include "plot/PlotApi.h"

class ProbeResizeHit;

class PLOT_API SelectionModeResizingState : public SelectionModeHitState<ProbeResizeHit> {
 public:
  explicit SelectionModeResizingState(SelectionMode& mode);
  ~SelectionModeResizingState() override;

  // --- IUIInteractor: the cursor of the hit's handle (11, 12, 9, 10), else 4.
  int GetCursorCode() const override;
  // Tracks the handle and stores the new rectangle, then returns to click-wait (also for a hit
  // without manipulator, which would otherwise leave the view deaf to clicks).
  void OnLButtonDown(int x, int y, UINT flags) override;

 private:
  void ResizeTrack(int x, int y);
};
