// The small control classes.
#include <algorithm>

#include "mfc/dlg/CButton.h"
#include "mfc/dlg/CComboBox.h"
#include "mfc/dlg/CEdit.h"
#include "mfc/dlg/CListBox.h"
#include "mfc/dlg/CStatic.h"

IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CStatic, CWnd)

void CEdit::ReplaceSel(const char* text, BOOL) {
  CString s;
  GetWindowText(s);
  // The selection ends may come in either order or lie past the text. For "hello" with ends 9 and
  // 2, b is 2 and e is 5, so "llo" is replaced.
  const int b = std::clamp(std::min(m_selStart, m_selEnd), 0, s.GetLength());
  const int e = std::clamp(std::max(m_selStart, m_selEnd), 0, s.GetLength());
  const CString out = s.Left(b) + CString(text) + s.Mid(e);
  SetWindowText(out);
  m_selStart = m_selEnd = b + static_cast<int>(CString(text).GetLength());
}

namespace {

// The list shared by combo and list boxes; errors answer -1.
struct ListOps {
  // Borrowed from the control, so every change lands directly in its state. items and itemData run
  // in parallel: an insert or erase in one needs the same in the other.
  CWnd::ControlState& c;

  int Count() const { return static_cast<int>(c.items.size()); }
  bool Valid(int i) const { return i >= 0 && i < Count(); }

  int Insert(int index, const char* text) {
    // A position out of range, -1 included, means the end: 7 in a list of three items becomes 3.
    // This is not an error.
    if (index < 0 || index > Count()) index = Count();
    c.items.insert(c.items.begin() + index, text ? text : "");
    c.itemData.insert(c.itemData.begin() + index, 0);
    // Keeps the same item selected: with curSel 2, an insert at 1 makes it 3. With no selection
    // curSel is -1, below any index, and stays so.
    if (c.curSel >= index) ++c.curSel;
    return index;
  }
  int Delete(UINT index) {
    // A caller's -1 arrives as a huge UINT; the cast turns it back into -1, which Valid rejects.
    const int i = static_cast<int>(index);
    if (!Valid(i)) return -1;
    c.items.erase(c.items.begin() + i);
    c.itemData.erase(c.itemData.begin() + i);
    // Deleting the selected item leaves nothing selected; deleting one above it moves curSel up
    // with its item.
    if (c.curSel == i) c.curSel = -1;
    else if (c.curSel > i) --c.curSel;
    return Count();
  }
  void Reset() {
    c.items.clear();
    c.itemData.clear();
    c.curSel = -1;
  }
  int SetSel(int i) {
    // Both cases clear the selection, but only -1 counts as success and answers 0. Index 5 in a
    // list of three clears it and answers -1.
    if (i == -1 || !Valid(i)) {
      c.curSel = -1;
      return i == -1 ? 0 : -1;
    }
    c.curSel = i;
    return i;
  }
  int Text(int i, CString& out) const {
    // On a bad index the output string is left untouched.
    if (!Valid(i)) return -1;
    out = c.items[static_cast<std::size_t>(i)];
    return out.GetLength();
  }
  int Find(int startAfter, const char* text, bool exact) const {
    const CString t(text);
    const int n = Count();
    for (int k = 1; k <= n; ++k) {
      // With n = 4 and startAfter = 2 the order is 3, 0, 1, 2, so the starting item is tried last
      // and can still match. With startAfter = -1 the first index is (-1 + 1 + 4) % 4 = 0. An
      // empty list never enters the loop, so there is no division by zero.
      const int i = (startAfter + k + n) % n;  // wraps, starting after startAfter
      const CString item(c.items[static_cast<std::size_t>(i)]);
      // Both forms ignore case; exact only demands the whole text. An empty prefix matches the
      // first item tried.
      if (exact ? item.CompareNoCase(t) == 0 : item.Left(t.GetLength()).CompareNoCase(t) == 0) return i;
    }
    return -1;
  }
  int SetData(int i, DWORD_PTR d) {
    if (!Valid(i)) return -1;
    c.itemData[static_cast<std::size_t>(i)] = d;
    return 0;
  }
  DWORD_PTR Data(int i) const {
    // The error value equals a stored -1, so a caller that stores -1 cannot tell the two apart.
    return Valid(i) ? c.itemData[static_cast<std::size_t>(i)] : static_cast<DWORD_PTR>(-1);
  }
};

}  // namespace

int CComboBox::AddString(const char* text) { return ListOps{m_ctl}.Insert(-1, text); }
int CComboBox::InsertString(int index, const char* text) { return ListOps{m_ctl}.Insert(index, text); }
int CComboBox::DeleteString(UINT index) { return ListOps{m_ctl}.Delete(index); }
void CComboBox::ResetContent() { ListOps{m_ctl}.Reset(); }
int CComboBox::GetCount() const { return static_cast<int>(m_ctl.items.size()); }
int CComboBox::GetCurSel() const { return m_ctl.curSel; }

int CComboBox::SetCurSel(int index) {
  const int r = ListOps{m_ctl}.SetSel(index);
  // The text follows curSel rather than index, so a rejected index empties the text along with the
  // selection.
  SetWindowText(m_ctl.curSel >= 0 ? m_ctl.items[static_cast<std::size_t>(m_ctl.curSel)].c_str() : "");
  return r;
}

// ListOps holds a non-const reference, hence the cast; Text only reads the state.
int CComboBox::GetLBText(int index, CString& text) const { return ListOps{const_cast<ControlState&>(m_ctl)}.Text(index, text); }

int CComboBox::GetLBTextLen(int index) const {
  CString s;
  // The text is copied just to measure it; a bad index gives -1.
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
  // Without a match the present selection and text stay as they are, whereas SetCurSel(-1) would
  // clear both.
  return i < 0 ? CB_ERR : SetCurSel(i);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) { return ListOps{m_ctl}.SetData(index, data); }
DWORD_PTR CComboBox::GetItemData(int index) const { return ListOps{const_cast<ControlState&>(m_ctl)}.Data(index); }

int CListBox::AddString(const char* text) { return ListOps{m_ctl}.Insert(-1, text); }
int CListBox::InsertString(int index, const char* text) { return ListOps{m_ctl}.Insert(index, text); }
int CListBox::DeleteString(UINT index) { return ListOps{m_ctl}.Delete(index); }
void CListBox::ResetContent() { ListOps{m_ctl}.Reset(); }
int CListBox::GetCount() const { return static_cast<int>(m_ctl.items.size()); }
int CListBox::GetCurSel() const { return m_ctl.curSel; }
// Unlike the combo box, this changes only curSel and sets no window text.
int CListBox::SetCurSel(int index) { return ListOps{m_ctl}.SetSel(index); }
int CListBox::GetText(int index, CString& text) const { return ListOps{const_cast<ControlState&>(m_ctl)}.Text(index, text); }
int CListBox::FindString(int startAfter, const char* prefix) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Find(startAfter, prefix, false);
}
int CListBox::FindStringExact(int startAfter, const char* text) const {
  return ListOps{const_cast<ControlState&>(m_ctl)}.Find(startAfter, text, true);
}
int CListBox::SetItemData(int index, DWORD_PTR data) { return ListOps{m_ctl}.SetData(index, data); }
DWORD_PTR CListBox::GetItemData(int index) const { return ListOps{const_cast<ControlState&>(m_ctl)}.Data(index); }
