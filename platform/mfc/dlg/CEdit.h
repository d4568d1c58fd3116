#pragma once
#include "mfc/wnd/CWnd.h"

// Edit control style: the text scrolls sideways while it is typed past the right edge.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
// Several lines, scrolled down while typed past the bottom; Return makes a new line.
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_WANTRETURN = 0x1000;

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  BOOL SetReadOnly(BOOL readOnly = TRUE) {
    m_ctl.readOnly = readOnly != 0;
    return TRUE;
  }
  bool IsReadOnly() const { return m_ctl.readOnly; }
  // The selection goes through EM_SETSEL, as a real edit's does.
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
    if (!noScroll) SendMessage(EM_SCROLLCARET);
  }
  void GetSel(int& start, int& end) const {
    start = m_ctl.selStart;
    end = m_ctl.selEnd;
  }
  void ReplaceSel(const char* text, BOOL canUndo = FALSE);
  void LimitText(int max = 0) { m_limit = max; }
  int GetLimitText() const { return m_limit; }

 private:
  int m_limit = 0;
};
