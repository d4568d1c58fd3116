#pragma once
// A plot view's UI controller: the input that the 3D view library does not take, and the
// controller's own context-menu items.
#include "win32/WinTypes.h"

class CMenu;

class IUIInteractor {
 public:
  virtual ~IUIInteractor() = default;
  // Client pixels, y down.
  virtual void OnMouseMove(int x, int y) = 0;
  virtual void OnLButtonUp(int x, int y) = 0;
  virtual void OnLButtonDown(int x, int y, UINT flags) = 0;
  virtual void OnMouseWheel(int x, int y, short delta, UINT flags) = 0;
  virtual void OnLButtonDblClk(int x, int y) = 0;
  virtual void OnKeyDown(UINT ch, UINT flags) = 0;
  virtual void AddContextMenuItems(CMenu* popup) = 0;
};
