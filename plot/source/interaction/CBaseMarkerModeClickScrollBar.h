#pragma once
// A marker mode's scroll-bar state: a finished click hands the events back to the mode.
#include "interaction/CUIClickScrollBar.h"

class CBaseMarkerMode;
class IPlotView;

class PLOT_API CBaseMarkerModeClickScrollBar : public CUIClickScrollBar {
 public:
  CBaseMarkerModeClickScrollBar(CBaseMarkerMode& mode, IPlotView& view);
  void ReturnToIdle() override;

 private:
  CBaseMarkerMode* m_pMode;
};
