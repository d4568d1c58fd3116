#pragma once
// Keyboard state, the cursor (position, shape, visibility) and the caret. Nothing reads a real
// device: tests and the host simulator set the state, the module reads and changes it.
#include "win32/WinTypes.h"

// The state that GetAsyncKeyState/GetKeyState answer. A held key answers 0x8000 (high bit);
// GetKeyState also reports the toggle bit (1) when set.
void SetKeyDown(int vk, bool down);
void SetKeyToggled(int vk, bool toggled);
SHORT GetAsyncKeyState(int vk);
SHORT GetKeyState(int vk);

BOOL GetCursorPos(POINT* pt);
BOOL SetCursorPos(int x, int y);

// System cursor ids (LoadCursor with a null instance).
#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

// What a cursor handle stands for; tests read it to see which cursor is current.
struct CursorInfo {
  HINSTANCE module = nullptr;  // null for system cursors and made cursors
  int id = 0;                  // resource or system id; 0 for made cursors
  int hotX = 0;
  int hotY = 0;
  HBITMAP mask = nullptr;  // made cursors
  HBITMAP color = nullptr;
};

// System cursors with a null instance; module cursors from the module's resource tables
// (win32/WinResource.h). The same cursor gives the same handle each time; null when unknown.
HCURSOR LoadCursor(HINSTANCE inst, LPCSTR id);
HCURSOR SetCursor(HCURSOR cursor);  // returns the previous cursor
HCURSOR GetCursor();
int ShowCursor(BOOL show);  // returns the display counter
// Null for a handle that is not a live cursor.
const CursorInfo* GetCursorInfoOf(HCURSOR cursor);

struct ICONINFO {
  BOOL fIcon = FALSE;
  DWORD xHotspot = 0;
  DWORD yHotspot = 0;
  HBITMAP hbmMask = nullptr;
  HBITMAP hbmColor = nullptr;
};
// Null when the mask bitmap is missing.
HICON CreateIconIndirect(const ICONINFO* info);
BOOL DestroyCursor(HCURSOR cursor);
BOOL DestroyIcon(HICON icon);

// The caret: one per thread, owned by a window.
struct CaretState {
  HWND owner = nullptr;
  HBITMAP bitmap = nullptr;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
  int showCount = 0;  // visible when > 0
};
BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* pt);
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
const CaretState& GetCaretState();
