/*
 * Looks up the controls for a data exchange and breaks the exchange off when a value is refused.
 * PrepareCtrl records the control's id and Fail uses it to set the focus, so the right control
 * must be prepared before its value is checked.
 */
#include "mfc/dlg/CDataExchange.h"

#include <stdexcept>
#include <string>

#include "mfc/dlg/CDialog.h"
#include "mfc/wnd/CWnd.h"

HWND CDataExchange::PrepareCtrl(int id) {
  CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(id) : nullptr;
  if (!c) {
    // The cast gives null for a window that is not a CDialog, and the message then names dialog 0.
    const auto* dlg = dynamic_cast<const CDialog*>(m_pDlgWnd);
    throw std::logic_error("dialog " + std::to_string(dlg ? dlg->GetTemplateId() : 0) +
                           " has no control " + std::to_string(id));
  }
  m_idLastControl = static_cast<UINT>(id);
  m_bEditLastControl = FALSE;
  return c->m_hWnd;
}

HWND CDataExchange::PrepareEditCtrl(int id) {
  HWND h = PrepareCtrl(id);
  // Must follow PrepareCtrl, which resets the flag.
  m_bEditLastControl = TRUE;
  return h;
}

void CDataExchange::Fail() {
  // The control at fault gets the focus so that the user can mend it.
  if (CWnd* c = m_pDlgWnd ? m_pDlgWnd->GetDlgItem(static_cast<int>(m_idLastControl)) : nullptr)
    c->SetFocus();
  throw CUserException{};
}
