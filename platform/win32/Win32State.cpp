#include "win32/Win32State.h"

// Each area keeps its own state; these put it back.
void ResetWin32WindowState();
void ResetWin32InputState();
void ResetWin32SystemState();
void ResetWin32ClipboardState();

void ResetWin32State() {
  ResetWin32WindowState();
  ResetWin32InputState();
  ResetWin32SystemState();
  ResetWin32ClipboardState();
}
