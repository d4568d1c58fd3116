#pragma once
// An edit field in the desktop's status bar. It turns the keys Enter, Escape, Shift+Tab and Tab
// into commands sent to its parent window (SetCommands; 0 leaves a key alone).
#include "mfc/dlg/CEdit.h"

class CStatusEdit : public CEdit {
  DECLARE_DYNAMIC(CStatusEdit)

 public:
  CStatusEdit();
  ~CStatusEdit() override;

  void SetCommands(UINT enter, UINT escape, UINT shiftTab, UINT tab);
  UINT GetEnterCommand() const { return m_enter; }
  UINT GetEscapeCommand() const { return m_escape; }
  UINT GetShiftTabCommand() const { return m_shiftTab; }
  UINT GetTabCommand() const { return m_tab; }

 protected:
  afx_msg void OnKeyDown(UINT key, UINT repeat, UINT flags);

 private:
  UINT m_enter = 0;
  UINT m_escape = 0;
  UINT m_shiftTab = 0;
  UINT m_tab = 0;

  DECLARE_MESSAGE_MAP()
};
