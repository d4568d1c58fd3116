/*
 * Keeps accelerator tables in one process-wide map that owns them, each table's address serving as
 * its handle. A key message becomes modifier flags through GetKeyState, then a command through a
 * search of the table, and a hit goes out as WM_COMMAND. Handles are looked up in the map before
 * use, so an unknown one answers 0 or FALSE instead of being dereferenced.
 */
#include "win32/WinAccel.h"

#include <map>
#include <memory>
#include <vector>

#include "win32/WinInput.h"
#include "win32/WinWindow.h"

struct HACCEL__ {
  std::vector<ACCEL> entries;
};

namespace {
std::map<HACCEL, std::unique_ptr<HACCEL__>>& Tables() {
  static std::map<HACCEL, std::unique_ptr<HACCEL__>> t;
  return t;
}
HACCEL__* Find(HACCEL h) {
  auto it = Tables().find(h);
  return it == Tables().end() ? nullptr : it->second.get();
}
}  // namespace

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (count < 0 || (count > 0 && !entries)) return nullptr;
  auto t = std::make_unique<HACCEL__>();
  t->entries.assign(entries, entries + count);
  HACCEL h = t.get();
  Tables().emplace(h, std::move(t));
  return h;
}

int CopyAcceleratorTable(HACCEL table, ACCEL* dst, int count) {
  HACCEL__* t = Find(table);
  if (!t) return 0;
  const int n = static_cast<int>(t->entries.size());
  if (!dst || count <= 0) return n;
  const int copied = count < n ? count : n;
  for (int i = 0; i < copied; ++i) dst[i] = t->entries[static_cast<std::size_t>(i)];
  return copied;
}

BOOL DestroyAcceleratorTable(HACCEL table) { return Tables().erase(table) ? TRUE : FALSE; }

int GetLiveAcceleratorTableCount() { return static_cast<int>(Tables().size()); }

WORD FindAccelerator(HACCEL table, BYTE modifiers, WORD key) {
  HACCEL__* t = Find(table);
  if (!t) return 0;
  // Both sides are masked to the three modifiers, so an entry flagged 0x0D (FVIRTKEY, FSHIFT,
  // FCONTROL) matches modifiers 0x0C. The match is exact: an extra held Alt defeats it.
  const BYTE mods = modifiers & (FSHIFT | FCONTROL | FALT);
  for (const ACCEL& a : t->entries)
    if (a.key == key && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == mods) return a.cmd;
  return 0;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return 0;
  BYTE mods = 0;
  if (GetKeyState(VK_SHIFT) < 0) mods |= FSHIFT;
  if (GetKeyState(VK_CONTROL) < 0) mods |= FCONTROL;
  if (GetKeyState(VK_MENU) < 0) mods |= FALT;
  const WORD cmd = FindAccelerator(table, mods, static_cast<WORD>(msg->wParam));
  // 0 doubles as "no match", so an entry whose command is 0 never fires.
  if (cmd == 0) return 0;
  SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(cmd, 1), 0);
  return 1;
}
