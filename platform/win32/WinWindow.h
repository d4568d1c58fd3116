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

HWND SetCapture(HWND hwnd);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND hwnd);
HWND GetFocus();
