#pragma once
// A combo box: a list of strings with item data and a selection; with CBS_SORT added strings
// take their place in the order of the texts (without regard to case). Errors answer CB_ERR.
#include "mfc/wnd/CWnd.h"

constexpr int CB_ERR = -1;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_SORT = 0x0100;

class CComboBox : public CWnd {
  DECLARE_DYNAMIC(CComboBox)

 public:
  int AddString(const char* text);                // appends; answers the index
  int InsertString(int index, const char* text);  // -1 appends
  int DeleteString(UINT index);                   // answers the remaining count
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // -1 clears; CB_ERR for a bad index (selection cleared)
  int GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  int FindString(int startAfter, const char* prefix) const;     // case-insensitive prefix
  int FindStringExact(int startAfter, const char* text) const;  // case-insensitive
  int SelectString(int startAfter, const char* prefix);
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
  // Selects characters start to end of the edit field (-1 as end: to its end).
  BOOL SetEditSel(int start, int end) {
    m_ctl.selStart = start;
    m_ctl.selEnd = end;
    return TRUE;
  }
  int SetDroppedWidth(UINT width) {
    m_droppedWidth = static_cast<int>(width);
    return m_droppedWidth;
  }
  int GetDroppedWidth() const { return m_droppedWidth; }

 private:
  int m_droppedWidth = 0;
};
