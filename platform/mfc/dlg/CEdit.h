#pragma once
#include "mfc/wnd/CWnd.h"

// Edit control style: the text scrolls sideways while it is typed past the right edge.
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

class CEdit : public CWnd {
  DECLARE_DYNAMIC(CEdit)

 public:
  BOOL SetReadOnly(BOOL readOnly = TRUE) {
    m_ctl.readOnly = readOnly != 0;
    return TRUE;
  }
  bool IsReadOnly() const { return m_ctl.readOnly; }
  void SetSel(int start, int end, BOOL noScroll = FALSE) {
    m_selStart = start;
    m_selEnd = end;
    (void)noScroll;
  }
  void GetSel(int& start, int& end) const {
    start = m_selStart;
    end = m_selEnd;
  }
  void ReplaceSel(const char* text, BOOL canUndo = FALSE);
  void LimitText(int max = 0) { m_limit = max; }
  int GetLimitText() const { return m_limit; }

 private:
  int m_selStart = 0;
  int m_selEnd = 0;
  int m_limit = 0;
};
