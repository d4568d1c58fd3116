/*
 * Passes the end of a scroll-bar click to the owning marker mode, which must outlive this state.
 */
#include "interaction/CBaseMarkerModeClickScrollBar.h"

#include "interaction/CBaseMarkerMode.h"

CBaseMarkerModeClickScrollBar::CBaseMarkerModeClickScrollBar(CBaseMarkerMode& mode, IPlotView& view)
    : CUIClickScrollBar(view), m_pMode(&mode) {}

void CBaseMarkerModeClickScrollBar::ReturnToIdle() { m_pMode->ReturnToIdle(); }
