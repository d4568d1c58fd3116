/*
 * Simulates keyboard, cursor and caret in one process-wide InputState that the setters write and
 * the Win32-style queries read. Cursor handles are record addresses of two kinds: LoadCursor gives
 * shared ones, created once per module and id and then kept, while CreateIconIndirect gives made
 * ones that DestroyCursor can free. The caret has its own order of calls: CreateCaret sets the
 * owner, then ShowCaret and HideCaret move a counter until DestroyCaret clears everything.
 * ResetWin32InputState puts all of this back except the shared cursors.
 */
#include "win32/WinInput.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

#include "win32/WinResource.h"

struct HCURSOR__ {
  CursorInfo info;
};

namespace {

// Held and toggled keys are separate sets, so SetKeyDown does not flip a key's toggle.
struct InputState {
  std::set<int> down;
  std::set<int> toggled;
  POINT cursorPos;
  HCURSOR current = nullptr;
  int showCount = 0;
  CaretState caret;
  // Shared cursors (system and resource), one handle per (module, id), alive for the process.
  std::map<std::pair<HINSTANCE, int>, std::unique_ptr<HCURSOR__>> shared;
  // Made cursors, until destroyed.
  std::map<HCURSOR, std::unique_ptr<HCURSOR__>> made;
};

// Never destroyed: process-wide objects of the module (the stored defaults' highlight cursor)
// give their cursors back from their own destructors at exit, which may run after this one.
InputState& State() {
  static InputState* s = new InputState;
  return *s;
}

bool IsSystemCursorId(int id) {
  switch (id) {
    case 32512:
    case 32513:
    case 32514:
    case 32515:
    case 32516:
    case 32642:
    case 32643:
    case 32644:
    case 32645:
    case 32646:
    case 32648:
    case 32649:
    case 32650:
    case 32651:
      return true;
    default:
      return false;
  }
}

}  // namespace

void SetKeyDown(int vk, bool down) {
  if (down)
    State().down.insert(vk);
  else
    State().down.erase(vk);
}

void SetKeyToggled(int vk, bool toggled) {
  if (toggled)
    State().toggled.insert(vk);
  else
    State().toggled.erase(vk);
}

SHORT GetAsyncKeyState(int vk) {
  return State().down.count(vk) ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0);
}

SHORT GetKeyState(int vk) {
  // As a SHORT, 0x8000 is negative, which TranslateAccelerator tests with < 0; held and toggled
  // together give 0x8001.
  int v = State().down.count(vk) ? 0x8000 : 0;
  if (State().toggled.count(vk)) v |= 1;
  return static_cast<SHORT>(v);
}

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  *pt = State().cursorPos;
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  State().cursorPos.x = x;
  State().cursorPos.y = y;
  return TRUE;
}

HCURSOR LoadCursor(HINSTANCE inst, LPCSTR idText) {
  if (!IS_INTRESOURCE(idText)) return nullptr;  // named cursors are not used
  const int id = static_cast<int>(reinterpret_cast<UINT_PTR>(idText));
  CursorInfo info;
  if (!inst) {
    if (!IsSystemCursorId(id)) return nullptr;
  } else {
    const ResourceModule* mod = ResourceModule::FromHandle(inst);
    const ResCursor* res = mod ? mod->FindCursor(static_cast<UINT>(id)) : nullptr;
    if (!res) return nullptr;
    info.module = inst;
    info.hotX = res->hotX;
    info.hotY = res->hotY;
  }
  info.id = id;
  // Indexing adds the key, so this comes after the checks that reject unknown cursors. A second
  // load finds the slot filled and returns the same handle.
  auto& slot = State().shared[{inst, id}];
  if (!slot) {
    slot = std::make_unique<HCURSOR__>();
    slot->info = info;
  }
  return slot.get();
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR prev = State().current;
  State().current = cursor;
  return prev;
}

HCURSOR GetCursor() { return State().current; }

int ShowCursor(BOOL show) {
  State().showCount += show ? 1 : -1;
  return State().showCount;
}

const CursorInfo* GetCursorInfoOf(HCURSOR cursor) {
  if (!cursor) return nullptr;
  auto& s = State();
  // The handle is looked up before anything is read through it. Shared records are keyed by module
  // and id, so the loop below has to search them by address.
  if (s.made.count(cursor)) return &cursor->info;
  for (auto& [key, rec] : s.shared)
    if (rec.get() == cursor) return &rec->info;
  return nullptr;
}

HICON CreateIconIndirect(const ICONINFO* info) {
  if (!info || !info->hbmMask) return nullptr;
  auto rec = std::make_unique<HCURSOR__>();
  rec->info.hotX = static_cast<int>(info->xHotspot);
  rec->info.hotY = static_cast<int>(info->yHotspot);
  // Only the bitmap handles are stored. DestroyCursor does not delete the bitmaps, so they stay
  // the caller's to free.
  rec->info.mask = info->hbmMask;
  rec->info.color = info->hbmColor;
  HCURSOR h = rec.get();
  State().made.emplace(h, std::move(rec));
  return h;
}

BOOL DestroyCursor(HCURSOR cursor) {
  auto& s = State();
  auto it = s.made.find(cursor);
  if (it == s.made.end()) return FALSE;  // shared cursors are never destroyed
  // Without this, GetCursor would go on returning the erased record.
  if (s.current == cursor) s.current = nullptr;
  s.made.erase(it);
  return TRUE;
}

BOOL DestroyIcon(HICON icon) { return DestroyCursor(icon); }

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height) {
  if (!hwnd) return FALSE;
  CaretState c;
  c.owner = hwnd;
  c.bitmap = bitmap;
  c.width = width;
  c.height = height;
  // Replaces any earlier caret whole, so position and show count start at 0 and ShowCaret is
  // needed before it counts as visible.
  State().caret = c;
  return TRUE;
}

BOOL DestroyCaret() {
  if (!State().caret.owner) return FALSE;
  State().caret = CaretState{};
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  State().caret.x = x;
  State().caret.y = y;
  // The position is stored even when there is no caret; FALSE only reports that nobody owns one.
  return State().caret.owner ? TRUE : FALSE;
}

BOOL GetCaretPos(POINT* pt) {
  if (!pt) return FALSE;
  pt->x = State().caret.x;
  pt->y = State().caret.y;
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  auto& c = State().caret;
  // A null window stands for whichever window owns the caret.
  if (!c.owner || (hwnd && hwnd != c.owner)) return FALSE;
  ++c.showCount;
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  auto& c = State().caret;
  if (!c.owner || (hwnd && hwnd != c.owner)) return FALSE;
  // The count may go below 0: one show and two hides leave -1, and it then takes two shows to
  // reach 1 again.
  --c.showCount;
  return TRUE;
}

const CaretState& GetCaretState() { return State().caret; }

void ResetWin32InputState() {
  auto& s = State();
  s.down.clear();
  s.toggled.clear();
  s.cursorPos = POINT{};
  s.current = nullptr;
  s.showCount = 0;
  s.caret = CaretState{};
  // Shared cursors stay, so handles loaded before a reset remain valid after it.
  s.made.clear();
}
