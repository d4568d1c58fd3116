/*
 * Holds clipboard items as byte vectors by format, beside a small handle-based global memory that
 * the classic calls pass data through. Writing needs OpenClipboard first, while the reading calls
 * go straight to the stored items. SetClipboardData copies a block's bytes into the items and
 * frees the block; GetClipboardData goes the other way, making a block from the bytes and
 * remembering it so the clipboard can free it later. Blocks are owned by their own map, apart from
 * the clipboard state.
 */
#include "win32/WinClipboard.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

namespace {

struct GlobalBlock {
  std::vector<unsigned char> bytes;
  int locks = 0;
};

struct ClipboardState {
  bool open = false;
  HWND openedBy = nullptr;
  HWND owner = nullptr;
  std::map<UINT, std::vector<unsigned char>> items;
  std::map<UINT, HGLOBAL> handedOut;  // memory given by GetClipboardData, freed on empty
  std::map<std::string, UINT> names;
  UINT nextFormat = 0xC000;
  bool failOpen = false;
  bool failSet = false;
};

ClipboardState& Clip() {
  static ClipboardState s;
  return s;
}

std::map<HGLOBAL, std::unique_ptr<GlobalBlock>>& Blocks() {
  static std::map<HGLOBAL, std::unique_ptr<GlobalBlock>> b;
  return b;
}

GlobalBlock* Block(HGLOBAL mem) {
  auto it = Blocks().find(mem);
  return it == Blocks().end() ? nullptr : it->second.get();
}

void DropHandedOut() {
  for (auto& [fmt, mem] : Clip().handedOut) GlobalFree(mem);
  Clip().handedOut.clear();
}

}  // namespace

BOOL OpenClipboard(HWND owner) {
  auto& c = Clip();
  if (c.open || c.failOpen) return FALSE;
  c.open = true;
  c.openedBy = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  auto& c = Clip();
  if (!c.open) return FALSE;
  c.open = false;
  c.openedBy = nullptr;
  return TRUE;
}

BOOL EmptyClipboard() {
  auto& c = Clip();
  if (!c.open) return FALSE;
  c.items.clear();
  DropHandedOut();
  // Ownership passes here and not in OpenClipboard, so opening just to read leaves the owner as it
  // was.
  c.owner = c.openedBy;
  return TRUE;
}

UINT RegisterClipboardFormat(LPCSTR name) {
  if (!name || !*name) return 0;
  auto& c = Clip();
  auto it = c.names.find(name);
  if (it != c.names.end()) return it->second;
  return c.names[name] = c.nextFormat++;
}

BOOL IsClipboardFormatAvailable(UINT format) { return Clip().items.count(format) ? TRUE : FALSE; }

int CountClipboardFormats() { return static_cast<int>(Clip().items.size()); }

BOOL SetClipboardBytes(UINT format, const void* data, std::size_t size) {
  auto& c = Clip();
  if (!c.open || c.failSet || format == 0 || (!data && size)) return FALSE;
  const auto* p = static_cast<const unsigned char*>(data);
  // A block handed out earlier for this format holds the old bytes; dropping it makes the next
  // GetClipboardData build one from the new bytes.
  auto old = c.handedOut.find(format);
  if (old != c.handedOut.end()) {
    GlobalFree(old->second);
    c.handedOut.erase(old);
  }
  c.items[format] = std::vector<unsigned char>(p, p + size);
  return TRUE;
}

bool GetClipboardBytes(UINT format, std::vector<unsigned char>& out) {
  auto it = Clip().items.find(format);
  if (it == Clip().items.end()) return false;
  out = it->second;
  return true;
}

BOOL SetClipboardText(const std::string& text) {
  return SetClipboardBytes(CF_TEXT, text.c_str(), text.size() + 1);
}

bool GetClipboardText(std::string& out) {
  std::vector<unsigned char> bytes;
  if (!GetClipboardBytes(CF_TEXT, bytes)) return false;
  // Stops at the first NUL, or takes all bytes when there is none, so text set with an embedded
  // NUL reads back cut short there.
  const auto end = std::find(bytes.begin(), bytes.end(), '\0');
  out.assign(bytes.begin(), end);
  return true;
}

HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes) {
  (void)flags;  // memory always starts zeroed
  auto block = std::make_unique<GlobalBlock>();
  block->bytes.assign(bytes, 0);
  HGLOBAL h = block.get();
  Blocks().emplace(h, std::move(block));
  return h;
}

void* GlobalLock(HGLOBAL mem) {
  GlobalBlock* b = Block(mem);
  if (!b) return nullptr;
  ++b->locks;
  // An empty block has no data pointer to give, so the record's address stands in and null keeps
  // meaning an unknown handle.
  return b->bytes.empty() ? static_cast<void*>(b) : b->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL mem) {
  GlobalBlock* b = Block(mem);
  if (!b || b->locks == 0) return FALSE;
  // TRUE means still locked: after two locks the first unlock answers TRUE and the second FALSE,
  // the same answer as for an unlocked or unknown block.
  return --b->locks > 0 ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL mem) {
  GlobalBlock* b = Block(mem);
  return b ? b->bytes.size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL mem) {
  if (!mem) return nullptr;
  auto it = Blocks().find(mem);
  if (it == Blocks().end()) return mem;
  Blocks().erase(it);
  return nullptr;
}

HANDLE SetClipboardData(UINT format, HANDLE mem) {
  GlobalBlock* b = Block(mem);
  if (!b || !Clip().open) return nullptr;
  // On failure the block is not freed here and stays the caller's.
  if (!SetClipboardBytes(format, b->bytes.data(), b->bytes.size())) return nullptr;
  GlobalFree(mem);  // the clipboard owns it now; its bytes are copied
  return mem;
}

HANDLE GetClipboardData(UINT format) {
  auto& c = Clip();
  auto it = c.items.find(format);
  if (it == c.items.end()) return nullptr;
  auto old = c.handedOut.find(format);
  // Repeated reads of one format share a single block, which the clipboard frees, not the caller.
  if (old != c.handedOut.end()) return old->second;
  HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, it->second.size());
  if (!it->second.empty())
    std::memcpy(Block(mem)->bytes.data(), it->second.data(), it->second.size());
  c.handedOut[format] = mem;
  return mem;
}

void SetClipboardFailures(bool failOpen, bool failSet) {
  Clip().failOpen = failOpen;
  Clip().failSet = failSet;
}

void ResetWin32ClipboardState() {
  // Must come before the state is replaced: the blocks live in Blocks(), and losing the list first
  // would lose the handles needed to free them.
  DropHandedOut();
  Clip() = ClipboardState{};
}
