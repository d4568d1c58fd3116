/*
 * Runs a combo box on the control record m_ctl. The list operations wrap that record in a
 * short-lived ListOps, which keeps nothing between calls here. Selecting an item also copies its
 * text into the window text, which serves as the edit field.
 */
#include "mfc/dlg/CComboBox.h"

#include "mfc/dlg/ListModel.h"

using mfc_detail::ListOps;

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

int CComboBox::AddString(const char* text) {
  ListOps list{m_ctl};
  // The index -1 makes Insert append; only the CBS_SORT style asks for a sorted place.
  return list.Insert((GetStyle() & CBS_SORT) != 0 ? list.SortedIndex(text) : -1, text);
}
int CComboBox::InsertString(int index, const char* text) {
  return ListOps{m_ctl}.Insert(index, text);
}
int CComboBox::DeleteString(UINT index) { return ListOps{m_ctl}.Delete(index); }
void CComboBox::ResetContent() { ListOps{m_ctl}.Reset(); }
int CComboBox::GetCount() const { return static_cast<int>(m_ctl.items.size()); }
int CComboBox::GetCurSel() const { return m_ctl.curSel; }

int CComboBox::SetCurSel(int index) {
  const int r = ListOps{m_ctl}.SetSel(index);
  // Looks at the stored selection, not at index, so the text also becomes empty when SetSel leaves
  // nothing selected.
  SetWindowText(m_ctl.curSel >= 0 ? m_ctl.items[static_cast<std::size_t>(m_ctl.curSel)].c_str()
                                  : "");
  return r;
}

int CComboBox::GetLBText(int index, CString& text) const {
  // ListOps works on a non-const record, so the const query methods have to cast the const away.
  return ListOps{const_cast<ControlState&>(m_ctl)}.Text(index, text);
}

int CComboBox::GetLBTextLen(int index) const {
  CString s;
  return GetLBText(index, s);
}

int CComboBox::FindString(int startAfter, const char* prefix) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Find(startAfter, prefix, false);
}

int CComboBox::FindStringExact(int startAfter, const char* text) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Find(startAfter, text, true);
}

int CComboBox::SelectString(int startAfter, const char* prefix) {
  const int i = FindString(startAfter, prefix);
  // A miss leaves both the selection and the edit text as they were.
  return i < 0 ? CB_ERR : SetCurSel(i);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
  return ListOps{m_ctl}.SetData(index, data);
}
DWORD_PTR CComboBox::GetItemData(int index) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Data(index);
}
