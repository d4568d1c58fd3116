#pragma once
// The Win32 device-context functions on handles, answered by the CDC behind the handle. A null
// or unknown handle has no metrics: the functions answer 0 or FALSE.
#include "win32/WinTypes.h"

struct TEXTMETRICA;

// The screen's window: a handle without an object; its DC reports the screen.
HWND GetDesktopWindow();
// A DC for a window (the desktop's included) that the caller gives back with ReleaseDC.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);

int DrawTextW(HDC dc, const wchar_t* text, int count, RECT* rect, UINT format);
int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format);
BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm);
BOOL GetTextExtentPoint32W(HDC dc, const wchar_t* text, int count, SIZE* size);
