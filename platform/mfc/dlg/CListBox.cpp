/*
 * Implements the list box on top of the control state in m_ctl. Most calls wrap that state in a
 * short-lived ListOps and pass its answer on. Single selection lives in curSel, while multiple
 * selection keeps one flag per item in itemSelected, and the style bits decide which of the two
 * GetSel reads.
 */
#include "mfc/dlg/CListBox.h"

#include "mfc/dlg/ListModel.h"

using mfc_detail::ListOps;

IMPLEMENT_DYNAMIC(CListBox, CWnd)

int CListBox::AddString(const char* text) {
  ListOps list{m_ctl};
  return list.Insert((GetStyle() & LBS_SORT) != 0 ? list.SortedIndex(text) : -1, text);
}
int CListBox::InsertString(int index, const char* text) {
  // The caller's index is passed on even with LBS_SORT, so this can break the sorted order.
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

bool CListBox::IsMultipleSelection() const {
  return (GetStyle() & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

int CListBox::GetSelCount() const {
  if (!IsMultipleSelection()) return LB_ERR;
  // With a null buffer GetSelItems only counts; the item count as limit lets it see the whole
  // list.
  return GetSelItems(GetCount(), nullptr);
}

int CListBox::GetSelItems(int maxItems, int* items) const {
  if (!IsMultipleSelection()) return LB_ERR;
  const ListOps list{const_cast<ControlState&>(m_ctl)};
  int count = 0;
  for (int i = 0; i < list.Count() && count < maxItems; ++i) {
    if (!list.IsSelected(i)) continue;
    if (items) items[count] = i;
    ++count;
  }
  return count;
}

int CListBox::SetSel(int index, BOOL select) {
  if (!IsMultipleSelection()) return LB_ERR;
  const ListOps list{m_ctl};
  // The writes below walk and index itemSelected without a size check of their own, so this comes
  // first.
  list.SyncSelected();
  if (index == -1) {
    // Index -1 changes the flags only; curSel stays as it was.
    for (char& flag : m_ctl.itemSelected) flag = select ? 1 : 0;
    return 0;
  }
  if (!list.Valid(index)) return LB_ERR;
  m_ctl.itemSelected[static_cast<std::size_t>(index)] = select ? 1 : 0;
  // Selecting moves curSel to the item, but deselecting leaves it.
  if (select) m_ctl.curSel = index;
  return 0;
}

int CListBox::GetSel(int index) const {
  const ListOps list{const_cast<ControlState&>(m_ctl)};
  if (!list.Valid(index)) return LB_ERR;
  return IsMultipleSelection() ? (list.IsSelected(index) ? 1 : 0) : (m_ctl.curSel == index ? 1 : 0);
}
