#pragma once
// The 3D view library's shared resources: its base accelerator table and its toolbar buttons.
#include "kxscene/toolbar/ToolBarIDs.h"
#include "win32/WinTypes.h"

namespace Editor3DFactory {

// A new accelerator table with the library's keys (Ctrl+C copies the view, Ctrl+H hides the
// selection in the active view, Home fits all); the caller destroys it.
HACCEL LoadBaseAccelerator();

class ToolbarHelper {
 public:
  // The visibility buttons: hide the selection in the active view, in all views, show all.
  static const ToolBarIDs* GetVisibilityToolbarButtons();
  // The 2D interaction buttons: select, zoom, pan, fit all.
  static const ToolBarIDs* Get2DInteractionToolbarButtons();
  // The number of buttons of a list, its terminating record not counted.
  static int CountButtons(const ToolBarIDs* buttons);
};

}  // namespace Editor3DFactory
