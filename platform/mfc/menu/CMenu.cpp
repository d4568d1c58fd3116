/*
 * Implements menus as a tree of heap nodes whose addresses serve as the HMENU values. NewNode
 * registers a node in one shared set, and the entry points look handles up there, so a handle that
 * has left the set makes a call fail instead of being followed. A CMenu refers to a node either as
 * its owner, which destroys it, or as a temporary wrapper that the node itself holds. Item
 * operations use Locate to turn a command or position into a node and index, and MakeItem to check
 * new content before the tree changes.
 */
#include "mfc/menu/CMenu.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

#include "mfc/app/ModuleState.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/wnd/CFrameWnd.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinResource.h"

IMPLEMENT_DYNAMIC(CMenu, CObject)

struct HMENU__ {
  struct Item {
    UINT id = 0;
    UINT flags = 0;  // MF_SEPARATOR, MF_POPUP, MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_DEFAULT
    std::string text;
    // The child's parent field must point back to the node holding this item; DestroyNode and the
    // cycle check rely on that link.
    HMENU popup = nullptr;
  };
  std::vector<Item> items;
  HMENU parent = nullptr;
  CMenu* owner = nullptr;          // the object that will destroy it
  std::unique_ptr<CMenu> wrapper;  // handed out by FromHandle when there is no owner
};

namespace {

// Masking with these bits keeps search flags such as MF_BYPOSITION out of the stored items.
constexpr UINT kStateBits = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_DEFAULT;

// Built on first use, so a menu created during static initialization can already register.
std::set<HMENU>& Live() {
  static std::set<HMENU> live;
  return live;
}

bool IsLive(HMENU h) { return h && Live().count(h); }

HMENU NewNode() {
  HMENU h = new HMENU__;
  Live().insert(h);
  return h;
}

// Destroys a node and all popups below it. Each child's parent link is cut before the recursion,
// since the child would otherwise erase its item from the very list being iterated.
void DestroyNode(HMENU h) {
  if (!IsLive(h)) return;
  for (auto& item : h->items)
    if (item.popup) {
      item.popup->parent = nullptr;
      DestroyNode(item.popup);
    }
  h->items.clear();
  // A parent is still set when a popup is destroyed through its own handle. Its item then leaves
  // the parent's list, so no item keeps a pointer to the deleted node.
  if (h->parent && IsLive(h->parent)) {
    auto& sib = h->parent->items;
    sib.erase(std::remove_if(sib.begin(), sib.end(),
                             [h](const HMENU__::Item& i) { return i.popup == h; }),
              sib.end());
  }
  // An owner that is still attached loses its handle here, so its destructor will not try to
  // destroy the menu again.
  if (h->owner) h->owner->m_hMenu = nullptr;
  Live().erase(h);
  delete h;  // the wrapper goes with it
}

// The node and index of an item; by command the search goes depth first into popups.
bool Locate(HMENU h, UINT item, UINT flags, HMENU& node, int& index) {
  if (!IsLive(h)) return false;
  if (flags & MF_BYPOSITION) {
    if (item >= h->items.size()) return false;
    node = h;
    index = static_cast<int>(item);
    return true;
  }
  for (std::size_t i = 0; i < h->items.size(); ++i) {
    const auto& it = h->items[i];
    // Popups and separators never match a command. Because popups are entered as they are met, a
    // command 7 inside the first popup is found before a top-level 7 further along.
    if (!it.popup && !(it.flags & MF_SEPARATOR) && it.id == item) {
      node = h;
      index = static_cast<int>(i);
      return true;
    }
    if (it.popup && Locate(it.popup, item, flags, node, index)) return true;
  }
  return false;
}

HMENU BuildFrom(const std::vector<ResMenuItem>& items, bool popup) {
  (void)popup;
  HMENU h = NewNode();
  for (const ResMenuItem& r : items) {
    HMENU__::Item it;
    it.flags = r.flags & (kStateBits | MF_SEPARATOR | MF_POPUP);
    it.text = r.text;
    it.id = r.id;
    if (r.flags & MF_POPUP) {
      it.popup = BuildFrom(r.items, true);
      it.popup->parent = h;
      it.id = 0;
    }
    h->items.push_back(std::move(it));
  }
  return h;
}

// Fills out without touching the tree. The caller sets the popup's parent once this succeeds, so a
// rejected item leaves both menus unchanged.
bool MakeItem(UINT flags, UINT_PTR idOrPopup, const char* text, HMENU parent, HMENU__::Item& out) {
  out = HMENU__::Item{};
  out.flags = flags & (kStateBits | MF_SEPARATOR | MF_POPUP);
  if (flags & MF_SEPARATOR) return true;
  out.text = text ? text : "";
  if (flags & MF_POPUP) {
    HMENU sub = reinterpret_cast<HMENU>(idOrPopup);
    // A popup can have only one parent. One already under this parent is accepted, which lets
    // ModifyMenu change an item's text while keeping its popup.
    if (!IsLive(sub) || sub == parent || (sub->parent && sub->parent != parent)) return false;
    for (HMENU p = parent; p; p = p->parent)
      if (p == sub) return false;  // no cycles
    out.popup = sub;
    return true;
  }
  out.id = static_cast<UINT>(idOrPopup);
  return true;
}

// Writes items in order with their marks after the text: a checked and grayed Cut followed by a
// separator gives "Cut*~|-".
void Describe(HMENU h, std::string& out) {
  bool first = true;
  for (const auto& it : h->items) {
    if (!first) out += '|';
    first = false;
    if (it.flags & MF_SEPARATOR) {
      out += '-';
      continue;
    }
    out += it.text;
    if (it.flags & MF_CHECKED) out += '*';
    if (it.flags & (MF_GRAYED | MF_DISABLED)) out += '~';
    if (it.popup) {
      out += '{';
      Describe(it.popup, out);
      out += '}';
    }
  }
}

}  // namespace

CMenu::~CMenu() {
  if (!m_bTemporary && m_hMenu) DestroyMenu();
}

// Answers the owning CMenu if there is one. Otherwise a single wrapper is made on demand and
// reused for as long as the node lives, so its pointer must not be kept past the menu's
// destruction.
CMenu* CMenu::FromHandle(HMENU menu) {
  if (!IsLive(menu)) return nullptr;
  if (menu->owner) return menu->owner;
  if (!menu->wrapper) {
    menu->wrapper = std::make_unique<CMenu>();
    menu->wrapper->m_hMenu = menu;
    menu->wrapper->m_bTemporary = true;
  }
  return menu->wrapper.get();
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu) return FALSE;
  return Attach(NewNode());
}

BOOL CMenu::CreatePopupMenu() { return CreateMenu(); }

BOOL CMenu::LoadMenu(UINT id) { return LoadMenu(MAKEINTRESOURCE(id)); }

BOOL CMenu::LoadMenu(const char* id) {
  if (m_hMenu) return FALSE;
  HINSTANCE inst = AfxFindResourceHandle(id, RT_MENU);
  const ResourceModule* mod = ResourceModule::FromHandle(inst);
  // The pointer carries the number that MAKEINTRESOURCE packed into it, so its value is converted
  // and not dereferenced.
  const ResMenu* res =
      mod ? mod->FindMenu(static_cast<UINT>(reinterpret_cast<UINT_PTR>(id))) : nullptr;
  if (!res) return FALSE;
  return Attach(BuildFrom(res->items, false));
}

BOOL CMenu::DestroyMenu() {
  if (!m_hMenu) return FALSE;
  // The handle is kept in a local because, when this object is a temporary wrapper, DestroyNode
  // deletes it along with the node. No member may be touched after that call.
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  if (!IsLive(h)) return FALSE;
  if (h->owner == this) h->owner = nullptr;
  DestroyNode(h);
  return TRUE;
}

BOOL CMenu::Attach(HMENU menu) {
  // Refusing a node that another CMenu owns keeps two objects from both destroying it.
  if (m_hMenu || !IsLive(menu) || (menu->owner && menu->owner != this)) return FALSE;
  m_hMenu = menu;
  if (!m_bTemporary) menu->owner = this;
  return TRUE;
}

// The node stays live without an owner, so whoever receives the handle must attach it, append it
// to a menu or destroy it.
HMENU CMenu::Detach() {
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  if (IsLive(h) && h->owner == this) h->owner = nullptr;
  return h;
}

int CMenu::GetMenuItemCount() const {
  return IsLive(m_hMenu) ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int pos) const {
  if (!IsLive(m_hMenu) || pos < 0 || pos >= static_cast<int>(m_hMenu->items.size()))
    return static_cast<UINT>(-1);
  const auto& it = m_hMenu->items[static_cast<std::size_t>(pos)];
  if (it.popup) return static_cast<UINT>(-1);
  if (it.flags & MF_SEPARATOR) return 0;
  return it.id;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, flags, node, index)) return static_cast<UINT>(-1);
  const auto& it = node->items[static_cast<std::size_t>(index)];
  UINT state = it.flags;
  // The item count sits above the low byte: a popup with 3 items adds 0x300 to the flags.
  if (it.popup) state |= MF_POPUP | (static_cast<UINT>(it.popup->items.size()) << 8);
  return state;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, flags, node, index)) {
    text.Empty();
    return 0;
  }
  text = node->items[static_cast<std::size_t>(index)].text.c_str();
  return text.GetLength();
}

// Copies at most max - 1 characters and a terminator: "Paste" with max 4 stores "Pas" and answers
// 3. A null buffer or a max of 0 or less asks for the full length.
int CMenu::GetMenuString(UINT item, char* buf, int max, UINT flags) const {
  CString s;
  GetMenuString(item, s, flags);
  if (!buf || max <= 0) return s.GetLength();
  const int n = std::min(s.GetLength(), max - 1);
  std::memcpy(buf, s.GetString(), static_cast<std::size_t>(n));
  buf[n] = '\0';
  return n;
}

CMenu* CMenu::GetSubMenu(int pos) const {
  if (!IsLive(m_hMenu) || pos < 0 || pos >= static_cast<int>(m_hMenu->items.size())) return nullptr;
  HMENU sub = m_hMenu->items[static_cast<std::size_t>(pos)].popup;
  return sub ? FromHandle(sub) : nullptr;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const char* text) {
  return InsertMenu(static_cast<UINT>(-1), flags | MF_BYPOSITION, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT item, UINT flags, UINT_PTR idOrPopup, const char* text) {
  if (!IsLive(m_hMenu)) return FALSE;
  HMENU node = m_hMenu;
  std::size_t index = 0;
  if (flags & MF_BYPOSITION) {
    // Positions past the end are clamped; the (UINT)-1 that AppendMenu passes becomes the item
    // count and so appends.
    index = std::min<std::size_t>(item, node->items.size());
  } else {
    int found = 0;
    // By command, node may become a nested popup, so the new item lands beside the command found
    // and not necessarily in this menu.
    if (!Locate(m_hMenu, item, flags, node, found)) return FALSE;
    index = static_cast<std::size_t>(found);
  }
  HMENU__::Item it;
  if (!MakeItem(flags, idOrPopup, text, node, it)) return FALSE;
  if (it.popup) it.popup->parent = node;
  node->items.insert(node->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(it));
  return TRUE;
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR idOrPopup, const char* text) {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, flags, node, index)) return FALSE;
  auto& slot = node->items[static_cast<std::size_t>(index)];
  HMENU__::Item it;
  if (!MakeItem(flags, idOrPopup, text, node, it)) return FALSE;
  HMENU old = slot.popup;
  if (it.popup) it.popup->parent = node;
  slot = std::move(it);
  // A popup that the new item still uses survives; one that was replaced is destroyed with
  // everything below it.
  if (old && old != slot.popup) {
    old->parent = nullptr;
    DestroyNode(old);
  }
  return TRUE;
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags) {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, flags, node, index)) return FALSE;
  HMENU sub = node->items[static_cast<std::size_t>(index)].popup;
  node->items.erase(node->items.begin() + index);
  if (sub) sub->parent = nullptr;  // handed back to whoever holds its handle
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags) {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, flags, node, index)) return FALSE;
  HMENU sub = node->items[static_cast<std::size_t>(index)].popup;
  node->items.erase(node->items.begin() + index);
  if (sub) {
    // With the item already erased and the link cut, DestroyNode has no parent list left to
    // search.
    sub->parent = nullptr;
    DestroyNode(sub);
  }
  return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
  HMENU node = nullptr;
  int index = 0;
  // The enable argument does two jobs: MF_BYPOSITION in it steers the search, and its MF_GRAYED
  // and MF_DISABLED bits become the new state. With neither bit the item is enabled.
  if (!Locate(m_hMenu, item, enable, node, index)) return static_cast<UINT>(-1);
  auto& it = node->items[static_cast<std::size_t>(index)];
  const UINT prev = it.flags & (MF_GRAYED | MF_DISABLED);
  it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return prev;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check) {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, check, node, index)) return static_cast<UINT>(-1);
  auto& it = node->items[static_cast<std::size_t>(index)];
  const UINT prev = it.flags & MF_CHECKED;
  it.flags = (it.flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return prev;
}

// Changes only the node that holds item, even if other popups have commands in the range. With
// first 10, last 12 and item 11, command 11 is checked while 10 and 12 are unchecked; separators
// are left alone.
BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags) {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, flags, node, index)) return FALSE;
  for (std::size_t i = 0; i < node->items.size(); ++i) {
    auto& it = node->items[i];
    const bool inRange = (flags & MF_BYPOSITION) ? (i >= first && i <= last)
                                                 : (!it.popup && it.id >= first && it.id <= last);
    if (!inRange || (it.flags & MF_SEPARATOR)) continue;
    if (static_cast<int>(i) == index)
      it.flags |= MF_CHECKED;
    else
      it.flags &= ~MF_CHECKED;
  }
  return TRUE;
}

BOOL CMenu::SetDefaultItem(UINT item, BOOL byPos) {
  if (!IsLive(m_hMenu)) return FALSE;
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, item, byPos ? MF_BYPOSITION : MF_BYCOMMAND, node, index)) return FALSE;
  // Cleared across the whole node first, so one item at most is the default there. Popups below
  // keep their own.
  for (auto& it : node->items) it.flags &= ~MF_DEFAULT;
  node->items[static_cast<std::size_t>(index)].flags |= MF_DEFAULT;
  return TRUE;
}

CMenu* CMenu::FindMenuContaining(UINT id, int* pos) const {
  HMENU node = nullptr;
  int index = 0;
  if (!Locate(m_hMenu, id, MF_BYCOMMAND, node, index)) return nullptr;
  if (pos) *pos = index;
  // When the command is in this menu itself, this object is answered directly, without going
  // through the node's owner or wrapper.
  return node == m_hMenu ? const_cast<CMenu*>(this) : FromHandle(node);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, const RECT* rect) {
  (void)x;
  (void)y;
  (void)rect;
  if (!IsLive(m_hMenu)) return FALSE;
  if (wnd) {
    // Only a frame window can ask for automatic disabling; for other windows the flag passed is
    // false.
    const auto* frame = dynamic_cast<const CFrameWnd*>(wnd);
    wnd->UpdateMenuItems(this, frame && frame->m_bAutoMenuEnable);
  }
  const UINT cmd = ModalDriver::RunMenu(*this);
  if (cmd != 0) {
    const UINT state = GetMenuState(cmd, MF_BYCOMMAND);
    // Fail throws, so the all-ones state never reaches the mask test below, where it would look
    // like a disabled item.
    if (state == static_cast<UINT>(-1))
      ModalDriver::Fail("popup menu has no command " + std::to_string(cmd) + ": " + Describe());
    if (state & (MF_GRAYED | MF_DISABLED))
      ModalDriver::Fail("popup menu command " + std::to_string(cmd) +
                        " is disabled: " + Describe());
  }
  if (flags & TPM_RETURNCMD) return static_cast<BOOL>(cmd);
  // TPM_NONOTIFY holds back the message, but the result still tells whether a command was chosen.
  if (cmd != 0 && wnd && !(flags & TPM_NONOTIFY)) wnd->SendMessage(WM_COMMAND, cmd, 0);
  return cmd != 0 ? TRUE : FALSE;
}

std::string CMenu::Describe() const {
  std::string out;
  // The leading :: reaches the helper in the unnamed namespace, which the member of the same name
  // hides.
  if (IsLive(m_hMenu)) ::Describe(m_hMenu, out);
  return out;
}

// Popups count as well as top-level menus: a menu bar with two popups adds 3.
int CMenu::GetLiveMenuCount() { return static_cast<int>(Live().size()); }
