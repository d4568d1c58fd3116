#include "mfc/dlg/CListBox.h"

#include "mfc/dlg/ListModel.h"

using mfc_detail::ListOps;

IMPLEMENT_DYNAMIC(CListBox, CWnd)

int CListBox::AddString(const char* text) { return ListOps{m_ctl}.Insert(-1, text); }
int CListBox::InsertString(int index, const char* text) {
  return ListOps{m_ctl}.Insert(index, text);
}
int CListBox::DeleteString(UINT index) { return ListOps{m_ctl}.Delete(index); }
void CListBox::ResetContent() { ListOps{m_ctl}.Reset(); }
int CListBox::GetCount() const { return static_cast<int>(m_ctl.items.size()); }
int CListBox::GetCurSel() const { return m_ctl.curSel; }
int CListBox::SetCurSel(int index) { return ListOps{m_ctl}.SetSel(index); }
int CListBox::GetText(int index, CString& text) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Text(index, text);
}
int CListBox::FindString(int startAfter, const char* prefix) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Find(startAfter, prefix, false);
}
int CListBox::FindStringExact(int startAfter, const char* text) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Find(startAfter, text, true);
}
int CListBox::SetItemData(int index, DWORD_PTR data) { return ListOps{m_ctl}.SetData(index, data); }
DWORD_PTR CListBox::GetItemData(int index) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Data(index);
}
