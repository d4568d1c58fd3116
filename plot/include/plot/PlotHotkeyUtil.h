#pragma once
// The menus of the module's commands that the host's hotkey editor lists: type 1 the edit
// commands, type 5 the plot commands, with item texts marked by the area they belong to so
// that items of one name from different menus stay apart.
#include "plot/PlotApi.h"

class CMenu;
enum MenuType : int;

class PLOT_API PlotHotkeyUtil {
 public:
  // Loads and fills the menu into the caller's `menu` (which owns it after); false, with the
  // menu left alone, for any other type or when a resource does not load.
  static bool GetMenuForHotKey(MenuType type, CMenu& menu);
  // The class has no data: nothing to copy.
  PlotHotkeyUtil& operator=(const PlotHotkeyUtil&) { return *this; }
};
