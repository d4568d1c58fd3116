/*
 * Answers screen, metric, profile, colour, beep and time queries from one record held in the
 * process. Setters and getters share the single SystemState that State() returns, so a value set
 * by one call is seen by later ones until ResetWin32SystemState restores the defaults.
 */
#include "win32/WinSystem.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace {

std::string Lower(LPCSTR s) {
  std::string out = s ? s : "";
  // tolower is undefined for negative values other than EOF, so each character goes through
  // unsigned char first.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

struct SystemState {
  ScreenConfig screen;
  std::map<HDC, ScreenConfig> dcs;
  std::map<std::pair<std::string, std::string>, int> profile;  // win.ini, names case-insensitive
  std::map<UINT, int> beeps;
  int beepTotal = 0;
  SleepFunction sleepFn = nullptr;
  DWORD slept = 0;
  DWORD tick = 0;
  std::map<int, COLORREF> sysColors;  // set by tests; the rest answer the defaults
};

// Built on first use, so it is ready even for calls made while other static objects are being set
// up.
SystemState& State() {
  static SystemState s;
  return s;
}

}  // namespace

void SetScreenConfig(const ScreenConfig& cfg) { State().screen = cfg; }
const ScreenConfig& GetScreenConfig() { return State().screen; }

int GetDeviceCaps(HDC dc, int index) {
  const auto& s = State();
  auto it = dc ? s.dcs.find(dc) : s.dcs.end();
  const ScreenConfig& c = it != s.dcs.end() ? it->second : s.screen;
  switch (index) {
    case HORZRES:
      return c.horzRes;
    case VERTRES:
      return c.vertRes;
    case BITSPIXEL:
      return c.bitsPixel;
    case LOGPIXELSX:
      return c.logPixelsX;
    case LOGPIXELSY:
      return c.logPixelsY;
    default:
      return 0;
  }
}

// The values are copied and stand in for the screen's as a whole: later SetScreenConfig calls do
// not reach this DC until ForgetDeviceCapsForDC drops the entry.
void SetDeviceCapsForDC(HDC dc, const ScreenConfig& cfg) {
  if (dc) State().dcs[dc] = cfg;
}

void ForgetDeviceCapsForDC(HDC dc) { State().dcs.erase(dc); }

int GetSystemMetrics(int index) {
  const auto& c = State().screen;
  switch (index) {
    case SM_CXSCREEN:
      return c.horzRes;
    case SM_CYSCREEN:
      return c.vertRes;
    case SM_CXCURSOR:
    case SM_CYCURSOR:
      return 32;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
      return 4;
    case SM_CXDRAG:
    case SM_CYDRAG:
      return 4;
    default:
      return 0;
  }
}

UINT GetProfileInt(LPCSTR section, LPCSTR key, int defaultValue) {
  const auto& p = State().profile;
  auto it = p.find({Lower(section), Lower(key)});
  // A negative value wraps in the cast: -1 comes back as 4294967295.
  return static_cast<UINT>(it == p.end() ? defaultValue : it->second);
}

void SetProfileInt(LPCSTR section, LPCSTR key, int value) {
  State().profile[{Lower(section), Lower(key)}] = value;
}

BOOL MessageBeep(UINT type) {
  ++State().beeps[type];
  ++State().beepTotal;
  return TRUE;
}

int GetMessageBeepCount() { return State().beepTotal; }

int GetMessageBeepCount(UINT type) {
  auto it = State().beeps.find(type);
  return it == State().beeps.end() ? 0 : it->second;
}

void Sleep(DWORD ms) {
  auto& s = State();
  s.slept += ms;
  s.tick += ms;
  // Both counters have moved by now, so an installed function sees the new tick count; it runs in
  // addition to the counting.
  if (s.sleepFn) s.sleepFn(ms);
}

void SetSleepFunction(SleepFunction fn) { State().sleepFn = fn; }
DWORD GetTotalSleptMs() { return State().slept; }
DWORD GetTickCount() { return State().tick; }
void SetTickCount(DWORD ms) { State().tick = ms; }

COLORREF GetSysColor(int index) {
  const auto& colors = State().sysColors;
  const auto it = colors.find(index);
  // Presence decides, not the value, so a colour set to black still overrides the default.
  if (it != colors.end()) return it->second;
  switch (index) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_INFOBK:
      return RGB(255, 255, 225);
    default:
      return RGB(0, 0, 0);
  }
}

void SetSysColor(int index, COLORREF color) { State().sysColors[index] = color; }

// This also drops the installed sleep function and the DCs' own values. The object stays in place,
// so a reference from GetScreenConfig remains valid but now reads the defaults.
void ResetWin32SystemState() { State() = SystemState{}; }
