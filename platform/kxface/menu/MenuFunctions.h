#pragma once
// Menu merging helpers of the UI framework, on mfc CMenu trees.
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class CMenu;

// Copies the items of source into target at position pos (clamped to the target's item
// count), deep-copying popups, and advances pos by the number of items inserted. With
// bFromFirstPopup the items of source's first popup are copied (a loaded menu resource is a
// bar holding one popup); otherwise source's own items. False when a menu is missing or the
// source has nothing to copy.
bool InsertMenuItemsIntoBaseMenu(CMenu* target, CMenu* source, int& pos, bool bFromFirstPopup);

// The menu, or a popup below it, that holds the command id as one of its own items; null when
// none does.
CMenu* FindMenuContainingID(CMenu* menu, UINT id);

// The position of the command id among the menu's own items; -1 when absent.
int FindMenuPosWithID(CMenu* menu, UINT id);

// Removes leading, trailing and repeated separators from the menu and from every popup below
// it.
void CleanupSeparators(CMenu* menu);

namespace kxface {
// Puts the prefix before the text of the item holding the command id (searched through the
// popups) or of the item at the position. False when there is no such item or it is a
// separator.
bool ModifyMenuText(CMenu* menu, UINT id, const AString& prefix);
bool ModifyMenuTextByPos(CMenu* menu, int pos, const AString& prefix);
}  // namespace kxface
