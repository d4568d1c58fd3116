/*
 * Copies, searches, tidies and relabels CMenu trees by position. Inserting goes through CopyItem,
 * which rebuilds one item and calls itself for the items of a popup, so the merged menu shares no
 * popup handle with its source. Relabelling by id first finds the menu that holds the command,
 * then the position in it, and PrefixItem writes the new text there.
 */
#include "kxface/menu/MenuFunctions.h"

#include <algorithm>

#include "mfc/menu/CMenu.h"

namespace {

// State carried over to a copied or relabelled item. The rest of a GetMenuState result holds type
// flags and, for a popup, its item count, which must not be passed back as flags.
constexpr UINT kKeptStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// For a popup, GetMenuState puts the item count in the high byte, so a popup of 8 items gives 8 <<
// 8 = 0x800, the value of MF_SEPARATOR. The MF_POPUP test tells the two apart.
bool IsSeparator(const CMenu& menu, int pos) {
  UINT state = menu.GetMenuState(static_cast<UINT>(pos), MF_BYPOSITION);
  return state != static_cast<UINT>(-1) && (state & MF_SEPARATOR) && !(state & MF_POPUP);
}

// Inserts a copy of source's item at srcPos into target at dstPos.
bool CopyItem(const CMenu& source, int srcPos, CMenu& target, int dstPos) {
  UINT state = source.GetMenuState(static_cast<UINT>(srcPos), MF_BYPOSITION);
  if (state == static_cast<UINT>(-1)) return false;
  const UINT at = static_cast<UINT>(dstPos);
  if ((state & MF_SEPARATOR) && !(state & MF_POPUP))
    return target.InsertMenu(at, MF_BYPOSITION | MF_SEPARATOR) != FALSE;
  CString text;
  source.GetMenuString(static_cast<UINT>(srcPos), text, MF_BYPOSITION);
  const UINT kept = state & kKeptStateBits;
  if (CMenu* sub = source.GetSubMenu(srcPos)) {
    CMenu copy;
    if (!copy.CreatePopupMenu()) return false;
    for (int i = 0; i < sub->GetMenuItemCount(); ++i)
      if (!CopyItem(*sub, i, copy, i)) return false;
    // Detached so that the wrapper does not destroy the popup at the end of the scope: a
    // successful insert hands the handle over to target.
    HMENU popup = copy.Detach();
    if (target.InsertMenu(at, MF_BYPOSITION | MF_POPUP | kept, reinterpret_cast<UINT_PTR>(popup),
                          text) != FALSE)
      return true;
    copy.Attach(popup);  // destroyed with the wrapper
    return false;
  }
  return target.InsertMenu(at, MF_BYPOSITION | MF_STRING | kept, source.GetMenuItemID(srcPos),
                           text) != FALSE;
}

bool PrefixItem(CMenu& menu, int pos, const AString& prefix) {
  UINT state = menu.GetMenuState(static_cast<UINT>(pos), MF_BYPOSITION);
  if (state == static_cast<UINT>(-1)) return false;
  if ((state & MF_SEPARATOR) && !(state & MF_POPUP)) return false;
  CString text;
  menu.GetMenuString(static_cast<UINT>(pos), text, MF_BYPOSITION);
  CString newText = CString(prefix.ToUtf8()) + text;
  const UINT kept = state & kKeptStateBits;
  if (CMenu* sub = menu.GetSubMenu(pos)) {
    return menu.ModifyMenu(static_cast<UINT>(pos), MF_BYPOSITION | MF_POPUP | kept,
                           reinterpret_cast<UINT_PTR>(sub->m_hMenu), newText) != FALSE;
  }
  return menu.ModifyMenu(static_cast<UINT>(pos), MF_BYPOSITION | MF_STRING | kept,
                         menu.GetMenuItemID(pos), newText) != FALSE;
}

}  // namespace

bool InsertMenuItemsIntoBaseMenu(CMenu* target, CMenu* source, int& pos, bool bFromFirstPopup) {
  if (!target || !source || !target->GetSafeHmenu() || !source->GetSafeHmenu()) return false;
  CMenu* from = bFromFirstPopup ? source->GetSubMenu(0) : source;
  if (!from) return false;
  const int count = from->GetMenuItemCount();
  if (count <= 0) return false;
  pos = std::max(0, std::min(pos, target->GetMenuItemCount()));
  for (int i = 0; i < count; ++i) {
    // A failed copy stops the merge without undoing it: the items inserted so far stay, and pos
    // has moved past them.
    if (!CopyItem(*from, i, *target, pos)) return false;
    ++pos;
  }
  return true;
}

CMenu* FindMenuContainingID(CMenu* menu, UINT id) {
  if (!menu || !menu->GetSafeHmenu()) return nullptr;
  return menu->FindMenuContaining(id);
}

int FindMenuPosWithID(CMenu* menu, UINT id) {
  if (!menu || !menu->GetSafeHmenu()) return -1;
  const int count = menu->GetMenuItemCount();
  for (int i = 0; i < count; ++i) {
    // GetMenuItemID gives -1 for a popup and 0 for a separator, so without this skip a search for
    // id 0 could stop at a separator.
    if (menu->GetSubMenu(i) || IsSeparator(*menu, i)) continue;
    if (menu->GetMenuItemID(i) == id) return i;
  }
  return -1;
}

void CleanupSeparators(CMenu* menu) {
  if (!menu || !menu->GetSafeHmenu()) return;
  bool previousWasSeparator = true;  // drops leading separators
  for (int i = 0; i < menu->GetMenuItemCount();) {
    if (IsSeparator(*menu, i)) {
      if (previousWasSeparator) {
        // The next item slides into position i, so i stays put and the loop reads the count again.
        menu->RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
        continue;
      }
      previousWasSeparator = true;
    } else {
      previousWasSeparator = false;
      if (CMenu* sub = menu->GetSubMenu(i)) CleanupSeparators(sub);
    }
    ++i;
  }
  // The loop can leave one separator at the end. Separator, A, separator, separator, B, separator
  // has become A, separator, B, separator by now, and loses its last item here.
  int last = menu->GetMenuItemCount() - 1;
  if (last >= 0 && IsSeparator(*menu, last))
    menu->RemoveMenu(static_cast<UINT>(last), MF_BYPOSITION);
}

namespace kxface {

bool ModifyMenuText(CMenu* menu, UINT id, const AString& prefix) {
  CMenu* holder = FindMenuContainingID(menu, id);
  if (!holder) return false;
  int pos = FindMenuPosWithID(holder, id);
  return pos >= 0 && PrefixItem(*holder, pos, prefix);
}

// A position past the end is refused in PrefixItem, where GetMenuState answers -1.
bool ModifyMenuTextByPos(CMenu* menu, int pos, const AString& prefix) {
  if (!menu || !menu->GetSafeHmenu() || pos < 0) return false;
  return PrefixItem(*menu, pos, prefix);
}

}  // namespace kxface
