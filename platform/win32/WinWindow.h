#pragma once
// Headless window handles and the thread's message queue. A window is a handle with a
// procedure; there is no screen. Modal loops (rectangle trackers) pull posted messages from
// the queue with GetMessage/PeekMessage; a loop that waits on an empty queue would wait
// forever, so GetMessage fails loudly instead (MessageQueueEmpty).
#include <stdexcept>

#include "win32/WinMessages.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Thrown by GetMessage when nothing is queued: a headless loop would otherwise hang.
class MessageQueueEmpty : public std::runtime_error {
 public:
  MessageQueueEmpty() : std::runtime_error("GetMessage on an empty message queue") {}
};

// Makes a window handle whose messages go to proc; userData is kept for the owner.
HWND CreateWindowHandle(WNDPROC proc, void* userData);
// The handle dies: it answers nothing more and its queued messages are dropped.
void DestroyWindowHandle(HWND hwnd);
void* GetWindowHandleData(HWND hwnd);
void SetWindowHandleData(HWND hwnd, void* userData);
BOOL IsWindow(HWND hwnd);

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Takes the first message for hwnd (any window when null) within [first, last] (all when both
// are 0). Returns FALSE for WM_QUIT; throws MessageQueueEmpty when nothing matches.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT removeFlags);
LRESULT DispatchMessage(const MSG* msg);
BOOL TranslateMessage(const MSG* msg);
// Messages waiting in the queue (tests).
int GetQueuedMessageCount();

constexpr UINT WM_QUIT = 0x0012;
void PostQuitMessage(int exitCode);

// Window classes: registered by name, once. Class styles and the record the creator fills.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_SAVEBITS = 0x0800;
using ATOM = WORD;
struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  void* hbrBackground = nullptr;  // a brush, or a system colour index + 1
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};
// 0 when the name is already registered, the record has no name, or a failure was injected.
ATOM RegisterClass(const WNDCLASS* wc);
// FALSE for a name that is not registered.
BOOL GetClassInfo(HINSTANCE inst, LPCSTR className, WNDCLASS* out);
// The next n registrations fail.
void InjectRegisterClassFailures(int n);
// How many registrations were asked for since the last reset (tests).
int GetRegisterClassCallCount();

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hwnd);
HWND GetFocus();
