#pragma once
// The selection mode's state for a press on a resize handle of a note, legend or table: the
// handle follows a tracked rectangle within the item's size limits and the view.
#include <memory>

#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"

class ProbeResizeHit;
class SelectionMode;

class PLOT_API SelectionModeResizingState : public IUIInteractor {
 public:
  explicit SelectionModeResizingState(SelectionMode& mode);
  ~SelectionModeResizingState() override;
  SelectionModeResizingState(const SelectionModeResizingState&) = delete;
  SelectionModeResizingState& operator=(const SelectionModeResizingState&) = delete;

  // Holds a copy of the hit; a second set-up while one is held reports "0" and keeps it.
  void SetHit(const ProbeResizeHit& hit);
  bool IsIdle() const { return m_pHit == nullptr; }

  // --- IUIInteractor: the cursor of the hit's handle (11, 12, 9, 10), else 4.
  int GetCursorCode() const override;
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}
  // Tracks the handle and stores the new rectangle, then returns to click-wait (also for a hit
  // without manipulator, which would otherwise leave the view deaf to clicks).
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int, int) override {}
  void OnKeyDown(UINT, UINT) override {}
  void AddContextMenuItems(CMenu*) override {}

 private:
  void ResizeTrack(int x, int y);

  SelectionMode* m_pMode;
  std::unique_ptr<ProbeResizeHit> m_pHit;
};
