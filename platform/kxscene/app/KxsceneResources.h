#pragma once
// The 3D view library's own resources: its view menus, found through the application's
// resource search once the library is in use (InitKxsceneDll installs them).
//
// Menu 4039 "View3DDragModes", the library's view menu: "&Select" (41001), "&Zoom" (41002),
// "&Pan" (41003), a separator, "&Fit All" (41004). The library's own context menu is built
// from it.
// Menu 4041 "View3DInPlaceDragModes", the set for in-place editing: "&Zoom", "&Pan",
// "&Fit All".
// Each menu is a bar holding one popup of that name.
#include "win32/WinTypes.h"

class KxsceneResources {
 public:
  static constexpr UINT kMenuDragModes = 4039;
  static constexpr UINT kMenuInPlaceDragModes = 4041;

  // The library's resource module.
  static HINSTANCE Handle();
  // Puts the library's module among the host's libraries that the resource search visits
  // (once; later calls change nothing).
  static void Install();
};
