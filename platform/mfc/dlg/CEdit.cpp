/*
 * Replaces the selected part of an edit control's text and leaves an empty selection behind the
 * new text.
 */
#include "mfc/dlg/CEdit.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CEdit, CWnd)

void CEdit::ReplaceSel(const char* text, BOOL) {
  CString s;
  GetWindowText(s);
  // The selection may run backwards or past the text. In "abcdef" with selection 4 to 2, inserting
  // "X" gives b = 2, e = 4, the text "abXef" and the new position 3.
  const int b = std::clamp(std::min(m_ctl.selStart, m_ctl.selEnd), 0, s.GetLength());
  const int e = std::clamp(std::max(m_ctl.selStart, m_ctl.selEnd), 0, s.GetLength());
  const CString out = s.Left(b) + CString(text) + s.Mid(e);
  SetWindowText(out);
  m_ctl.selStart = m_ctl.selEnd = b + static_cast<int>(CString(text).GetLength());
}
