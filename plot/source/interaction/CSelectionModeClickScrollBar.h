#pragma once
// The selection mode's scroll-bar state: a finished click returns to click-wait.
#include "interaction/CUIClickScrollBar.h"

class SelectionMode;

class PLOT_API CSelectionModeClickScrollBar : public CUIClickScrollBar {
 public:
  explicit CSelectionModeClickScrollBar(SelectionMode& mode);
  void ReturnToIdle() override;

 private:
  SelectionMode* m_pMode;
};
