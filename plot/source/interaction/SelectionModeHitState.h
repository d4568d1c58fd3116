#pragma once
// The base of the selection mode's states that a press hands its hit to (a resize handle, a
// movable item, a table grid line): the state holds a copy of the hit while it tracks the press
// and ignores the messages a tracking state is never sent.
#include <memory>

#include "interaction/SelectionStateAccess.h"
#include "interaction/UIModeState.h"
#include "plot/PlotApi.h"

class SelectionMode;

template <class Hit>
class PLOT_API SelectionModeHitState : public UIModeState {
 public:
  explicit SelectionModeHitState(SelectionMode& mode) : m_pMode(&mode) {}

  // Holds a copy of the hit; a second set-up while one is held reports "0" and keeps it.
  void SetHit(const Hit& hit) { selection_state::HoldCopy(m_pHit, hit); }
  bool IsIdle() const { return m_pHit == nullptr; }

  // --- IUIInteractor: only the press and the cursor are the state's own.
  void OnMouseMove(int, int) override {}
  void OnLButtonUp(int, int) override {}
  void OnLButtonDblClk(int, int) override {}

 protected:
  SelectionMode* m_pMode;
  std::unique_ptr<Hit> m_pHit;
};
