/*
 * Takes queued messages one at a time and dispatches them without blocking.
 */
#include "mfc/app/MessagePump.h"

#include "win32/WinWindow.h"

BOOL AfxPumpMessage() {
  MSG msg;
  // Looking without removing leaves WM_QUIT queued.
  if (!PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) || msg.message == WM_QUIT) return FALSE;
  PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
  TranslateMessage(&msg);
  DispatchMessage(&msg);
  return TRUE;
}

int AfxPumpWaitingMessages() {
  int n = 0;
  while (AfxPumpMessage()) ++n;
  return n;
}
