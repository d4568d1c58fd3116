#pragma once
// The selection mode's state for a press on a hit that handles its own mouse events (the
// scroller trough): the press, moves, double click and release go to the hit.
#include <memory>

#include "interaction/UIModeState.h"
#include "plot/PlotApi.h"

class BaseProbeReflectionHit;
class SelectionMode;

class PLOT_API SelectionModeReflectState : public UIModeState {
 public:
  explicit SelectionModeReflectState(SelectionMode& mode);
  ~SelectionModeReflectState() override;

  // Holds a copy of the hit; a busy state reports "m_pDelegate == 0" and takes the new one.
  void SetHit(const BaseProbeReflectionHit& hit);
  bool IsIdle() const { return m_pDelegate == nullptr; }

  // --- IUIInteractor
  int GetCursorCode() const override;
  void OnMouseMove(int x, int y) override;
  // Hands the release to the hit, then returns to click-wait.
  void OnLButtonUp(int x, int y) override;
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;

 private:
  SelectionMode* m_pMode;
  std::unique_ptr<BaseProbeReflectionHit> m_pDelegate;
};
