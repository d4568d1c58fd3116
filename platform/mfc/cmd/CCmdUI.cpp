/*
 * Applies the choices of an update handler to a menu item or another window and records them in
 * the object's fields. DoUpdate starts the round trip: the target's handler receives this object
 * and calls Enable, SetCheck or SetText on it.
 */
#include "mfc/cmd/CCmdUI.h"

#include "mfc/cmd/CCmdTarget.h"
#include "mfc/menu/CMenu.h"
#include "mfc/wnd/CWnd.h"

void CCmdUI::Enable(BOOL on) {
  m_bEnableChanged = true;
  m_bEnabled = on != 0;
  if (m_pMenu)
    m_pMenu->EnableMenuItem(m_nIndex,
                            MF_BYPOSITION | (on ? MF_ENABLED : (MF_DISABLED | MF_GRAYED)));
  else if (m_pOther)
    m_pOther->EnableWindow(on);
}

void CCmdUI::SetCheck(int check) {
  m_bCheckChanged = true;
  m_nCheck = check;
  // A menu shows 2 as a plain check mark; only m_nCheck keeps the difference.
  if (m_pMenu)
    m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::SetRadio(BOOL on) { SetCheck(on ? 1 : 0); }

void CCmdUI::SetText(const char* text) {
  if (m_pMenu) {
    // ModifyMenu replaces the item's flags, so the grayed and checked bits are read first and
    // passed back.
    const UINT state = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
    m_pMenu->ModifyMenu(
        m_nIndex, MF_BYPOSITION | MF_STRING | (state & (MF_GRAYED | MF_DISABLED | MF_CHECKED)),
        m_nID, text);
  } else if (m_pOther) {
    m_pOther->SetWindowText(text);
  }
}

BOOL CCmdUI::DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target || m_nID == 0) return TRUE;
  m_bEnableChanged = false;
  const BOOL handled = target->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
  // A handler that set the state and then asked to continue routing keeps its choice.
  if (!handled && disableIfNoHandler && !m_bEnableChanged) {
    AFX_CMDHANDLERINFO info;
    // Passing info makes this a lookup, so the command itself does not run.
    Enable(target->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
  }
  return handled;
}
