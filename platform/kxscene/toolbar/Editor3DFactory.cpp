/*
 * Builds the keyboard accelerator table and two constant button lists for the 3D view's commands.
 * The lists are static arrays, so the pointers handed out stay valid while the program runs and
 * must not be freed, whereas each accelerator call creates a separate table.
 */
#include "kxscene/toolbar/Editor3DFactory.h"

#include "kxscene/view/View3DCommands.h"
#include "win32/WinAccel.h"

namespace Editor3DFactory {

namespace {
// Bitmaps of the library's buttons share the numbers of their commands plus 100.
constexpr ToolBarIDs Button(UINT command) {
  ToolBarIDs b;
  b.commandID = static_cast<std::int32_t>(command);
  b.bitmapID = static_cast<std::int32_t>(command + 100);
  b.state = 4;
  return b;
}

// The empty record has command id 0 and ends the list; a button added after it would not be
// counted by CountButtons.
const ToolBarIDs kVisibility[] = {Button(view3d::kCmdHideSelectionActiveView),
                                  Button(view3d::kCmdHideSelectionAllViews),
                                  Button(view3d::kCmdShowAll), ToolBarIDs{}};

const ToolBarIDs k2DInteraction[] = {Button(view3d::kCmdDragSelect), Button(view3d::kCmdDragZoom),
                                     Button(view3d::kCmdDragPan), Button(view3d::kCmdFitAll),
                                     ToolBarIDs{}};
}  // namespace

HACCEL LoadBaseAccelerator() {
  constexpr WORD kVkHome = 0x24;
  // With FVIRTKEY the key is a virtual-key code, which for letters equals the uppercase character,
  // so 'C' must not become 'c'.
  const ACCEL entries[] = {
      {FVIRTKEY | FCONTROL, 'C', static_cast<WORD>(view3d::kCmdCopyToClipboard)},
      {FVIRTKEY | FCONTROL, 'H', static_cast<WORD>(view3d::kCmdHideSelectionActiveView)},
      {FVIRTKEY, kVkHome, static_cast<WORD>(view3d::kCmdFitAll)},
  };
  return CreateAcceleratorTable(entries, static_cast<int>(sizeof(entries) / sizeof(entries[0])));
}

const ToolBarIDs* ToolbarHelper::GetVisibilityToolbarButtons() { return kVisibility; }

const ToolBarIDs* ToolbarHelper::Get2DInteractionToolbarButtons() { return k2DInteraction; }

int ToolbarHelper::CountButtons(const ToolBarIDs* buttons) {
  // A null list counts as 0; an array without the end record would be read past its end.
  int n = 0;
  while (buttons && buttons[n].commandID != 0) ++n;
  return n;
}

}  // namespace Editor3DFactory
