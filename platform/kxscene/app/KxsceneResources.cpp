/*
 * Builds the library's menus in code and adds their module to the application's extra resource
 * modules. Install gets the module through Handle, whose first call also fills in the menus, so
 * they exist before a search can reach the module.
 */
#include "kxscene/app/KxsceneResources.h"

#include <algorithm>
#include <vector>

#include "kxscene/view/View3DCommands.h"
#include "mfc/app/ModuleState.h"
#include "win32/WinResource.h"

namespace {

ResMenuItem Item(UINT id, const char* text) {
  ResMenuItem i;
  i.id = id;
  i.text = text;
  return i;
}

ResMenuItem Separator() {
  ResMenuItem i;
  i.flags = MF_SEPARATOR;
  return i;
}

// Gives a bar whose one entry is a popup holding the items; the name goes to both the menu and the
// popup.
ResMenu Menu(const char* name, std::vector<ResMenuItem> items) {
  ResMenuItem popup;
  popup.text = name;
  popup.flags = MF_POPUP;
  popup.items = std::move(items);
  ResMenu m;
  m.name = name;
  m.items.push_back(std::move(popup));
  return m;
}

// Filled once, on first use.
ResourceModule& Module() {
  static ResourceModule module("kxscene");
  // A static initialiser runs once, so later calls do not add the menus again. It must come after
  // the module, which it fills.
  static const bool filled = [] {
    module.AddMenu(KxsceneResources::kMenuDragModes,
                   Menu("View3DDragModes",
                        {Item(view3d::kCmdDragSelect, "&Select"),
                         Item(view3d::kCmdDragZoom, "&Zoom"), Item(view3d::kCmdDragPan, "&Pan"),
                         Separator(), Item(view3d::kCmdFitAll, "&Fit All")}));
    module.AddMenu(KxsceneResources::kMenuInPlaceDragModes,
                   Menu("View3DInPlaceDragModes",
                        {Item(view3d::kCmdDragZoom, "&Zoom"), Item(view3d::kCmdDragPan, "&Pan"),
                         Item(view3d::kCmdFitAll, "&Fit All")}));
    return true;
  }();
  (void)filled;
  return module;
}

}  // namespace

HINSTANCE KxsceneResources::Handle() { return Module().Handle(); }

void KxsceneResources::Install() {
  std::vector<HINSTANCE>& extra = AfxGetExtraResourceModules();
  // The search for the handle keeps a repeated Install from listing the module twice.
  if (std::find(extra.begin(), extra.end(), Handle()) == extra.end()) extra.push_back(Handle());
}
