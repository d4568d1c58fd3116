#pragma once
// The item list shared by combo and list boxes; errors answer -1.
#include "mfc/core/CString.h"
#include "mfc/wnd/CWnd.h"

namespace mfc_detail {

struct ListOps {
  CWnd::ControlState& c;

  int Count() const { return static_cast<int>(c.items.size()); }
  // The place a sorted box gives a new text: after every item that does not sort after it
  // (without regard to case).
  int SortedIndex(const char* text) const {
    const CString t(text ? text : "");
    int index = 0;
    while (index < Count() &&
           CString(c.items[static_cast<std::size_t>(index)]).CompareNoCase(t) <= 0)
      ++index;
    return index;
  }
  // One selection flag per item (the items may have been set without them).
  void SyncSelected() const { c.itemSelected.resize(c.items.size(), 0); }
  bool IsSelected(int i) const {
    SyncSelected();
    return Valid(i) && c.itemSelected[static_cast<std::size_t>(i)] != 0;
  }
  bool Valid(int i) const { return i >= 0 && i < Count(); }

  int Insert(int index, const char* text) {
    if (index < 0 || index > Count()) index = Count();
    SyncSelected();
    c.items.insert(c.items.begin() + index, text ? text : "");
    c.itemData.insert(c.itemData.begin() + index, 0);
    c.itemSelected.insert(c.itemSelected.begin() + index, 0);
    if (c.curSel >= index) ++c.curSel;
    return index;
  }
  int Delete(UINT index) {
    const int i = static_cast<int>(index);
    if (!Valid(i)) return -1;
    SyncSelected();
    c.items.erase(c.items.begin() + i);
    c.itemData.erase(c.itemData.begin() + i);
    c.itemSelected.erase(c.itemSelected.begin() + i);
    if (c.curSel == i)
      c.curSel = -1;
    else if (c.curSel > i)
      --c.curSel;
    return Count();
  }
  void Reset() {
    c.items.clear();
    c.itemData.clear();
    c.itemSelected.clear();
    c.curSel = -1;
  }
  int SetSel(int i) {
    if (i == -1 || !Valid(i)) {
      c.curSel = -1;
      return i == -1 ? 0 : -1;
    }
    c.curSel = i;
    return i;
  }
  int Text(int i, CString& out) const {
    if (!Valid(i)) return -1;
    out = c.items[static_cast<std::size_t>(i)];
    return out.GetLength();
  }
  int Find(int startAfter, const char* text, bool exact) const {
    const CString t(text);
    const int n = Count();
    for (int k = 1; k <= n; ++k) {
      const int i = (startAfter + k + n) % n;  // wraps, starting after startAfter
      const CString item(c.items[static_cast<std::size_t>(i)]);
      if (exact ? item.CompareNoCase(t) == 0 : item.Left(t.GetLength()).CompareNoCase(t) == 0)
        return i;
    }
    return -1;
  }
  int SetData(int i, DWORD_PTR d) {
    if (!Valid(i)) return -1;
    c.itemData[static_cast<std::size_t>(i)] = d;
    return 0;
  }
  DWORD_PTR Data(int i) const {
    return Valid(i) ? c.itemData[static_cast<std::size_t>(i)] : static_cast<DWORD_PTR>(-1);
  }
};

}  // namespace mfc_detail
