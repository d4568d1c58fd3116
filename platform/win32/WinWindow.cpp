/*
 * Keeps windows, window classes and a message queue in one process-wide WindowTable. SendMessage
 * calls a window's procedure at once, while PostMessage appends to the queue, from which
 * PeekMessage and GetMessage take the first match and DispatchMessage hands it to SendMessage.
 * Changes of capture and focus are announced through SendMessage, so a procedure may call back in
 * here before SetCapture, ReleaseCapture or SetFocus returns; the table is therefore updated
 * before those notices go out.
 */
#include "win32/WinWindow.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "win32/Win32State.h"

// A window handle's record. Handles are never reused while the process runs, so a stale
// handle is simply unknown.
struct HWND__ {
  WNDPROC proc = nullptr;
  void* data = nullptr;
};

namespace {

struct RegisteredClass {
  WNDCLASS record;
  std::string name;  // the record's name points here
};

// Each key in live is the address of the record it owns, so looking up a handle never dereferences
// it.
struct WindowTable {
  std::unordered_map<HWND, std::unique_ptr<HWND__>> live;
  std::map<std::string, RegisteredClass> classes;
  int registerFailures = 0;
  int registerCalls = 0;
  std::deque<MSG> queue;
  HWND capture = nullptr;
  HWND focus = nullptr;
};

WindowTable& Table() {
  static WindowTable t;
  return t;
}

bool Matches(const MSG& m, HWND hwnd, UINT first, UINT last) {
  // A window filter also passes over messages posted with a null hwnd.
  if (hwnd && m.hwnd != hwnd) return false;
  if (first == 0 && last == 0) return true;
  return m.message >= first && m.message <= last;
}

}  // namespace

HWND CreateWindowHandle(WNDPROC proc, void* userData) {
  auto rec = std::make_unique<HWND__>();
  rec->proc = proc;
  rec->data = userData;
  // Taken before the move below, which leaves rec empty.
  HWND h = rec.get();
  Table().live.emplace(h, std::move(rec));
  return h;
}

void DestroyWindowHandle(HWND hwnd) {
  auto& t = Table();
  auto it = t.live.find(hwnd);
  if (it == t.live.end()) return;
  std::erase_if(t.queue, [hwnd](const MSG& m) { return m.hwnd == hwnd; });
  if (t.capture == hwnd) t.capture = nullptr;
  if (t.focus == hwnd) t.focus = nullptr;
  // Keep the record alive until the table is reset, so the address is not handed out again.
  it->second->proc = nullptr;
  it->second->data = nullptr;
  static std::vector<std::unique_ptr<HWND__>> graveyard;
  // Moved out before the erase, which would otherwise free the record and let a later window get
  // the same address.
  graveyard.push_back(std::move(it->second));
  t.live.erase(it);
}

void* GetWindowHandleData(HWND hwnd) {
  auto& t = Table();
  auto it = t.live.find(hwnd);
  return it == t.live.end() ? nullptr : it->second->data;
}

void SetWindowHandleData(HWND hwnd, void* userData) {
  auto& t = Table();
  auto it = t.live.find(hwnd);
  if (it != t.live.end()) it->second->data = userData;
}

BOOL IsWindow(HWND hwnd) { return Table().live.count(hwnd) ? TRUE : FALSE; }

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  auto& t = Table();
  auto it = t.live.find(hwnd);
  if (it == t.live.end() || !it->second->proc) return 0;
  return it->second->proc(hwnd, msg, wp, lp);
}

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  MSG m;
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wp;
  m.lParam = lp;
  Table().queue.push_back(m);
  return TRUE;
}

// The quit waits its turn: messages posted earlier that pass the reader's filter still come out
// first.
void PostQuitMessage(int exitCode) {
  PostMessage(nullptr, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT removeFlags) {
  auto& q = Table().queue;
  for (auto it = q.begin(); it != q.end(); ++it) {
    // WM_QUIT is seen whatever the filter.
    if (Matches(*it, hwnd, first, last) || it->message == WM_QUIT) {
      if (msg) *msg = *it;
      // The erase invalidates the iterator, so the loop must end here; the message was copied out
      // beforehand.
      if (removeFlags & PM_REMOVE) q.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  MSG m;
  if (!PeekMessage(&m, hwnd, first, last, PM_REMOVE)) throw MessageQueueEmpty();
  if (msg) *msg = m;
  // WM_QUIT has been removed and copied out like the others, with the exit code in wParam; only
  // the result differs.
  return m.message == WM_QUIT ? FALSE : TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

int GetQueuedMessageCount() { return static_cast<int>(Table().queue.size()); }

HWND SetCapture(HWND hwnd) {
  auto& t = Table();
  HWND prev = t.capture;
  // A null or unknown handle clears the capture, whereas SetFocus ignores an unknown one.
  t.capture = IsWindow(hwnd) ? hwnd : nullptr;
  if (prev && prev != t.capture)
    SendMessage(prev, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(t.capture));
  return prev;
}

BOOL ReleaseCapture() {
  auto& t = Table();
  HWND prev = t.capture;
  // Cleared before the notice, so a handler that calls ReleaseCapture again finds no capture and
  // sends nothing more.
  t.capture = nullptr;
  if (prev) SendMessage(prev, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return Table().capture; }

HWND SetFocus(HWND hwnd) {
  auto& t = Table();
  HWND prev = t.focus;
  if (hwnd && !IsWindow(hwnd)) return prev;
  // Without this, a window that already has the focus would be told that it lost it and got it
  // back.
  if (prev == hwnd) return prev;
  t.focus = hwnd;
  if (prev) SendMessage(prev, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (hwnd) SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(prev), 0);
  return prev;
}

HWND GetFocus() { return Table().focus; }

ATOM RegisterClass(const WNDCLASS* wc) {
  auto& t = Table();
  // Counted ahead of the checks, so refused registrations are included.
  ++t.registerCalls;
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName) return 0;
  // A record without a name does not use up an injected failure, but a duplicate name does.
  if (t.registerFailures > 0) {
    --t.registerFailures;
    return 0;
  }
  const std::string name = wc->lpszClassName;
  if (t.classes.count(name)) return 0;
  // Map entries stay put when others are added, so the pointer to entry.name stored below holds
  // until the classes are cleared.
  RegisteredClass& entry = t.classes[name];
  entry.name = name;
  entry.record = *wc;
  entry.record.lpszClassName = entry.name.c_str();
  // The copied pointer leads to the caller's text, which may not outlive this call, so it is not
  // kept.
  entry.record.lpszMenuName = nullptr;
  // The size already includes the new class: the first one gets 0xC001, the second 0xC002.
  return static_cast<ATOM>(0xC000 + t.classes.size());
}

BOOL GetClassInfo(HINSTANCE, LPCSTR className, WNDCLASS* out) {
  if (!className) return FALSE;
  auto& t = Table();
  const auto it = t.classes.find(className);
  if (it == t.classes.end()) return FALSE;
  if (out) *out = it->second.record;
  return TRUE;
}

void InjectRegisterClassFailures(int n) { Table().registerFailures = n; }

int GetRegisterClassCallCount() { return Table().registerCalls; }

// Live windows are kept and their handles go on working. Clearing the classes frees the names that
// records from GetClassInfo point to.
void ResetWin32WindowState() {
  auto& t = Table();
  t.classes.clear();
  t.registerFailures = 0;
  t.registerCalls = 0;
  t.queue.clear();
  t.capture = nullptr;
  t.focus = nullptr;
}
