/*
 * Binds scroll-bar clicks to the selection mode, which must outlive this state.
 */
#include "interaction/CSelectionModeClickScrollBar.h"

#include "interaction/SelectionMode.h"

CSelectionModeClickScrollBar::CSelectionModeClickScrollBar(SelectionMode& mode)
    : CUIClickScrollBar(mode.GetView()), m_pMode(&mode) {}

void CSelectionModeClickScrollBar::ReturnToIdle() { m_pMode->SetClickWaitState(); }
