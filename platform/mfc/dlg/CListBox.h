#pragma once
// A single-selection list box. Errors answer LB_ERR.
#include "mfc/wnd/CWnd.h"

constexpr int LB_ERR = -1;

class CListBox : public CWnd {
  DECLARE_DYNAMIC(CListBox)

 public:
  int AddString(const char* text);
  int InsertString(int index, const char* text);
  int DeleteString(UINT index);
  void ResetContent();
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  int GetText(int index, CString& text) const;
  int FindString(int startAfter, const char* prefix) const;
  int FindStringExact(int startAfter, const char* text) const;
  int SetItemData(int index, DWORD_PTR data);
  DWORD_PTR GetItemData(int index) const;
};
