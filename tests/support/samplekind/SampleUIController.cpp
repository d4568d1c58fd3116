/*
 * Writes each input event and mode switch as one text line in a log, in arrival order, so tests
 * can compare exact sequences. Adding menu items is not logged.
 */
#include "support/samplekind/SampleUIController.h"

#include "mfc/menu/CMenu.h"

void SampleUIController::Record(const std::string& what, std::initializer_list<long> args) {
  std::string line = what;
  // Record("wheel", {10, 20, -120, 4}) stores "wheel 10 20 -120 4"; an empty list stores the name
  // alone.
  for (long a : args) {
    line += ' ';
    line += std::to_string(a);
  }
  m_calls.push_back(line);
}

void SampleUIController::OnMouseMove(int x, int y) { Record("move", {x, y}); }
void SampleUIController::OnLButtonUp(int x, int y) { Record("up", {x, y}); }
void SampleUIController::OnLButtonDown(int x, int y, UINT flags) {
  // The cast is required because a UINT variable would be a narrowing conversion inside the braced
  // list of long.
  Record("down", {x, y, static_cast<long>(flags)});
}
void SampleUIController::OnMouseWheel(int x, int y, short delta, UINT flags) {
  Record("wheel", {x, y, delta, static_cast<long>(flags)});
}
void SampleUIController::OnLButtonDblClk(int x, int y) { Record("dblclick", {x, y}); }
void SampleUIController::OnKeyDown(UINT ch, UINT flags) {
  Record("keydown", {static_cast<long>(ch), static_cast<long>(flags)});
}
void SampleUIController::AddContextMenuItems(CMenu* popup) {
  // A null popup is tolerated, and SetAddsMenuItem(false) leaves the menu untouched.
  if (popup && m_addsMenuItem) popup->AppendMenu(MF_STRING, kMenuItemID, "Sample UI Item");
}

void SampleUIController::SetSelectionMode() { Record("selection-mode", {}); }
void SampleUIController::SetMarkerMode() { Record("marker-mode", {}); }
void SampleUIController::SetDeltaMarkerMode() { Record("delta-marker-mode", {}); }
