#pragma once
// Menus as trees. A menu handle names one node (a menu bar or a popup); popups appended to a
// menu belong to it and die with it. MF_BYCOMMAND operations search the popups too, depth
// first, as Win32 does. TrackPopupMenu goes through the modal driver (mfc/modal/ModalDriver.h).
#include <string>
#include <vector>

#include "mfc/core/CObject.h"
#include "mfc/core/CString.h"
#include "win32/WinMenu.h"
#include "win32/WinTypes.h"

class CWnd;

class CMenu : public CObject {
  DECLARE_DYNAMIC(CMenu)

 public:
  CMenu() = default;
  ~CMenu() override;  // destroys the menu it owns (not a temporary wrapper's)
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;
  HMENU GetSafeHmenu() const { return m_hMenu; }
  operator HMENU() const { return m_hMenu; }
  // The wrapper of a live handle, owned by the menu itself (does not destroy it); null for
  // null or a dead handle.
  static CMenu* FromHandle(HMENU menu);

  BOOL CreateMenu();
  BOOL CreatePopupMenu();
  // From the application's resource search with the current module state. FALSE when no
  // module holds the menu or this object already has one.
  BOOL LoadMenu(UINT id);
  BOOL LoadMenu(const char* id);
  BOOL DestroyMenu();       // the menu and its popups
  BOOL Attach(HMENU menu);  // takes ownership
  HMENU Detach();           // gives it up

  int GetMenuItemCount() const;  // -1 without a menu
  // The command id at pos: 0 for a separator, (UINT)-1 for a popup or a bad position.
  UINT GetMenuItemID(int pos) const;
  // MF_* bits of the item (MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP ...); for a popup the
  // high byte holds its item count. (UINT)-1 when there is no such item.
  UINT GetMenuState(UINT item, UINT flags) const;
  int GetMenuString(UINT item, CString& text, UINT flags) const;  // answers the length
  int GetMenuString(UINT item, char* buf, int max, UINT flags) const;
  CMenu* GetSubMenu(int pos) const;  // null unless the item at pos is a popup

  // flags: MF_STRING, MF_SEPARATOR or MF_POPUP (idOrPopup is then the popup's HMENU, which the
  // menu takes over), with MF_GRAYED / MF_CHECKED. InsertMenu by position (-1 or past the end
  // appends) or before the item holding a command.
  BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
  BOOL InsertMenu(UINT item, UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
  BOOL ModifyMenu(UINT item, UINT flags, UINT_PTR idOrPopup = 0, const char* text = nullptr);
  BOOL RemoveMenu(UINT item, UINT flags);  // a popup removed is handed back, not destroyed
  BOOL DeleteMenu(UINT item, UINT flags);  // a popup removed is destroyed
  // Answer the previous state (MF_GRAYED / MF_CHECKED bits), (UINT)-1 without such an item.
  UINT EnableMenuItem(UINT item, UINT enable);
  UINT CheckMenuItem(UINT item, UINT check);
  BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
  BOOL SetDefaultItem(UINT item, BOOL byPos = FALSE);

  // The popup (this menu or one below it) holding the command, and the item's position there;
  // null when no item has it.
  CMenu* FindMenuContaining(UINT id, int* pos = nullptr) const;

  // Shows the menu through the modal driver. Before it is answered, every item gets its
  // update-UI request through wnd (as WM_INITMENUPOPUP). With TPM_RETURNCMD the chosen command
  // is returned (0 for none); otherwise it is sent to wnd as WM_COMMAND and the result is
  // whether a command was chosen.
  BOOL TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const RECT* rect = nullptr);

  // A readable dump of the tree ("&Edit{Cut|-|Copy}") for tests and traces.
  std::string Describe() const;

  static int GetLiveMenuCount();  // live menu nodes (leak checks)

 private:
  bool m_bTemporary = false;
};
