#pragma once
// The input faces of a plot view's state machine, its modes and their states: each answers the
// cursor it wants and takes the mouse and keys the 3D view library leaves to it.
#include "win32/WinTypes.h"

class CMenu;

class IUIInteractor {
 public:
  virtual ~IUIInteractor() = default;
  // The cursor kind of the cursor manager to show now.
  virtual int GetCursorCode() const = 0;
  // Client pixels, y down; flags are the mouse message's MK_ bits.
  virtual void OnMouseMove(int x, int y) = 0;
  virtual void OnLButtonUp(int x, int y) = 0;
  virtual void OnLButtonDown(int x, int y, UINT flags) = 0;
  virtual void OnMouseWheel(int, int, short, UINT) {}
  virtual void OnLButtonDblClk(int x, int y) = 0;
  virtual void OnKeyDown(UINT ch, UINT flags) = 0;
  virtual void AddContextMenuItems(CMenu* popup) = 0;
};
