#pragma once
// A list box: single selection, or several items selected at once with LBS_EXTENDEDSEL or
// LBS_MULTIPLESEL; with LBS_SORT added strings take their place in the order of the texts
// (without regard to case). Errors answer LB_ERR.
#include "mfc/wnd/CWnd.h"

constexpr int LB_ERR = -1;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800;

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

  // Several selected items (LB_ERR for a single-selection box): SetSel selects or deselects one
  // item, or every item with index -1.
  bool IsMultipleSelection() const;
  int GetSelCount() const;
  // Up to maxItems selected indices, ascending; answers their number.
  int GetSelItems(int maxItems, int* items) const;
  int SetSel(int index, BOOL select = TRUE);
  int GetSel(int index) const;
  // How far the list scrolls across, in pixels.
  void SetHorizontalExtent(int extent) { m_horizontalExtent = extent; }
  int GetHorizontalExtent() const { return m_horizontalExtent; }

 private:
  int m_horizontalExtent = 0;
};
