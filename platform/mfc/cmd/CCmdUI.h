#pragma once
// One user-interface item (menu item, toolbar button) being updated for a command id. For a
// menu item, m_pMenu is the menu and m_nIndex its position; Enable and SetCheck change the item.
#include "win32/WinTypes.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
 public:
  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  UINT m_nID = 0;
  UINT m_nIndex = 0;
  CMenu* m_pMenu = nullptr;     // the menu that holds the item, null for other items
  CMenu* m_pSubMenu = nullptr;  // the item's popup, when it is one
  CWnd* m_pOther = nullptr;     // a toolbar or control window
  UINT m_nIndexMax = 0;

  virtual void Enable(BOOL on = TRUE);
  virtual void SetCheck(int check = 1);  // 0 unchecked, 1 checked, 2 indeterminate
  virtual void SetRadio(BOOL on = TRUE);
  virtual void SetText(const char* text);

  // Asks target (and what it routes to) for the update handler; when none handled it and
  // disableIfNoHandler is set, the item is enabled exactly when some command handler exists.
  // Answers whether an update handler ran.
  BOOL DoUpdate(CCmdTarget* target, BOOL disableIfNoHandler);

  // What the handlers did (for items that are not menu items, and for tests).
  bool m_bEnableChanged = false;
  bool m_bEnabled = true;
  bool m_bCheckChanged = false;
  int m_nCheck = 0;
  bool m_bContinueRouting = false;
  void ContinueRouting() { m_bContinueRouting = true; }
};
