#pragma once
// A state that a mode hands its input to while the state lasts (a press being tracked, a click
// on a scroll bar, the wait for the next press). The mode answers the context menu and a state
// adds nothing to it; a state takes no key unless it overrides OnKeyDown. A state belongs to its
// mode and is never copied.
#include "plot/IUIInteractor.h"
#include "plot/PlotApi.h"

class PLOT_API UIModeState : public IUIInteractor {
 public:
  UIModeState() = default;
  ~UIModeState() override;
  UIModeState(const UIModeState&) = delete;
  UIModeState& operator=(const UIModeState&) = delete;

  void OnKeyDown(UINT, UINT) override {}
  void AddContextMenuItems(CMenu*) override {}
};
