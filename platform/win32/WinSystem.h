#pragma once
// The screen, system metrics, win.ini values, beeps and sleeping: all configurable or
// observable, none touches the machine.
#include "win32/WinTypes.h"

constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// The screen that GetDeviceCaps reports for a null or screen DC. Defaults: 1920 x 1080,
// 96 dots per inch, 32 bits per pixel.
struct ScreenConfig {
  int horzRes = 1920;
  int vertRes = 1080;
  int logPixelsX = 96;
  int logPixelsY = 96;
  int bitsPixel = 32;
};
void SetScreenConfig(const ScreenConfig& cfg);
const ScreenConfig& GetScreenConfig();
// Device contexts answer the screen unless given their own values (printers, images).
int GetDeviceCaps(HDC dc, int index);
void SetDeviceCapsForDC(HDC dc, const ScreenConfig& cfg);
void ForgetDeviceCapsForDC(HDC dc);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;
constexpr int SM_CXDRAG = 68;
constexpr int SM_CYDRAG = 69;
int GetSystemMetrics(int index);

// System colours. Defaults: COLOR_WINDOW white, COLOR_WINDOWTEXT black, COLOR_INFOTEXT black,
// COLOR_INFOBK pale yellow (255, 255, 225); a test may set its own.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_INFOTEXT = 23;
constexpr int COLOR_INFOBK = 24;
COLORREF GetSysColor(int index);
void SetSysColor(int index, COLORREF color);

// win.ini: answers a value set with SetProfileInt, else the default.
UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue);
void SetProfileInt(LPCSTR section, LPCSTR key, int value);

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;

// Beeps are counted, by sound, not played.
BOOL MessageBeep(UINT type);
int GetMessageBeepCount();
int GetMessageBeepCount(UINT type);

// Sleep adds to a counter of milliseconds slept; a test may install its own function.
void Sleep(DWORD ms);
using SleepFunction = void (*)(DWORD ms);
void SetSleepFunction(SleepFunction fn);  // null restores the counting default
DWORD GetTotalSleptMs();

DWORD GetTickCount();
void SetTickCount(DWORD ms);  // the tick counter moves only when told to (and by Sleep)
