/*
 * Turns Enter, Escape, Tab and Shift+Tab in an edit field into WM_COMMAND messages for the parent.
 * SetCommands stores the four ids and OnKeyDown picks one by key. Keys with id 0, and all keys
 * while there is no parent, go on to CEdit.
 */
#include "kxface/status/CStatusEdit.h"

#include "win32/WinInput.h"

IMPLEMENT_DYNAMIC(CStatusEdit, CEdit)

BEGIN_MESSAGE_MAP(CStatusEdit, CEdit)
ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CStatusEdit::CStatusEdit() = default;

CStatusEdit::~CStatusEdit() = default;

void CStatusEdit::SetCommands(UINT enter, UINT escape, UINT shiftTab, UINT tab) {
  m_enter = enter;
  m_escape = escape;
  m_shiftTab = shiftTab;
  m_tab = tab;
}

void CStatusEdit::OnKeyDown(UINT key, UINT repeat, UINT flags) {
  UINT command = 0;
  switch (key) {
    case VK_RETURN:
      command = m_enter;
      break;
    case VK_ESCAPE:
      command = m_escape;
      break;
    case VK_TAB:
      // The high bit says that Shift is down; the low bit is only its toggle state, hence the
      // mask.
      command = (GetKeyState(VK_SHIFT) & 0x8000) ? m_shiftTab : m_tab;
      break;
    default:
      break;
  }
  CWnd* parent = GetParent();
  if (command != 0 && parent) {
    parent->SendMessage(WM_COMMAND, command, 0);
    return;
  }
  CEdit::OnKeyDown(key, repeat, flags);
}
