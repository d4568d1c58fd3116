/*
 * Implements windows as objects that keep geometry, style, text, invalid area and children in
 * their own members, with a handle linking them to the message functions. A message runs from
 * AfxWndProc to WindowProc, then to the message map in OnWndMsg, and to DefWindowProc when nothing
 * handles it; a handler reaches that same default through Default. CreateEx sets up the handle and
 * the parent link, and ReleaseHandle undoes both. The order of m_children is also the z-order,
 * topmost first.
 */
#include "mfc/wnd/CWnd.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "mfc/cmd/CCmdUI.h"
#include "mfc/gdi/CDC.h"
#include "mfc/menu/CMenu.h"
#include "mfc/modal/ModalDriver.h"
#include "mfc/wnd/CFrameWnd.h"
#include "win32/WinInput.h"
#include "win32/WinRect.h"

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

const CWnd wndTop;
// These objects serve by their address: SetWindowPos compares its insertAfter pointer with them.
const CWnd wndBottom;
const CWnd wndTopMost;
const CWnd wndNoTopMost;

namespace {
int g_createFailures = 0;
int g_liveWindows = 0;
// Holds the DCs from GetDC that are not yet released, so ReleaseDC can recognise them and a
// window's destructor can delete those left over.
std::set<CDC*>& WindowDCs() {
  static std::set<CDC*> dcs;
  return dcs;
}
}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd() {
  // After a regular DestroyWindow the handle is already null, and just the DCs below remain to be
  // cleaned up.
  if (m_hWnd) {
    // Derived parts are gone already: the children are destroyed as windows, this one only
    // lets its handle go.
    for (CWnd* child : std::vector<CWnd*>(m_children))
      if (child->m_hWnd) child->DestroyWindow();
    ReleaseHandle();
  }
  for (auto it = WindowDCs().begin(); it != WindowDCs().end();) {
    if ((*it)->m_pWnd == this) {
      delete *it;
      // The erase returns the next iterator; advancing the erased one would be undefined.
      it = WindowDCs().erase(it);
    } else {
      ++it;
    }
  }
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  // The window check comes first, so a handle that has been destroyed gives null instead of a
  // stale object pointer.
  if (!hwnd || !::IsWindow(hwnd)) return nullptr;
  return static_cast<CWnd*>(GetWindowHandleData(hwnd));
}

LRESULT CWnd::AfxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  CWnd* w = FromHandle(hwnd);
  return w ? w->WindowProc(msg, wp, lp) : 0;
}

// Makes the next n creations on objects without a window return FALSE; zero or a negative n
// switches this off.
void CWnd::InjectCreateFailures(int n) { g_createFailures = n > 0 ? n : 0; }
int CWnd::GetLiveWindowCount() { return g_liveWindows; }

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, CCreateContext* context) {
  (void)context;
  return CreateEx(0, className, windowName, style, rect, parent, id, nullptr);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    int x, int y, int width, int height, HWND parent, HMENU idOrMenu, void* param) {
  // Turns a size into right and bottom edges. For a child the HMENU argument carries the control
  // id, as in Win32.
  const RECT r{x, y, x + width, y + height};
  return CreateEx(exStyle, className, windowName, style, r, FromHandle(parent),
                  static_cast<UINT>(reinterpret_cast<UINT_PTR>(idOrMenu)), param);
}

BOOL CWnd::CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, void* param) {
  // An object holds at most one window, so creating again without destroying is refused.
  if (m_hWnd) return FALSE;
  if (g_createFailures > 0) {
    --g_createFailures;
    return FALSE;
  }
  // A child style needs a living parent; other windows may have one or none.
  if ((style & WS_CHILD) && (!parent || !parent->m_hWnd)) return FALSE;
  CREATESTRUCT cs;
  cs.lpCreateParams = param;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.x = static_cast<int>(rect.left);
  cs.y = static_cast<int>(rect.top);
  cs.cx = static_cast<int>(rect.right - rect.left);
  cs.cy = static_cast<int>(rect.bottom - rect.top);
  cs.style = static_cast<LONG>(style);
  cs.dwExStyle = exStyle;
  cs.lpszName = windowName;
  cs.lpszClass = className;
  // PreCreateWindow may edit cs, so style, position and text are read back from it below, while
  // parent and id come from the arguments.
  if (!PreCreateWindow(cs)) return FALSE;

  // Handle, members and parent link are in place before WM_CREATE, so its handler can already
  // create children and ask for sizes.
  m_hWnd = CreateWindowHandle(&CWnd::AfxWndProc, this);
  ++g_liveWindows;
  m_style = static_cast<DWORD>(cs.style);
  m_exStyle = cs.dwExStyle;
  m_id = id;
  m_rect = CRect(cs.x, cs.y, cs.x + cs.cx, cs.y + cs.cy);
  m_text = cs.lpszName ? cs.lpszName : "";
  m_pParent = parent;
  if (parent) parent->m_children.push_back(this);

  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    // A -1 from WM_CREATE vetoes the window. DestroyWindow ends in PostNcDestroy, which may delete
    // the object, so no member is touched after it.
    DestroyWindow();
    return FALSE;
  }
  if (m_hWnd) SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(m_rect.Width(), m_rect.Height()));
  return m_hWnd != nullptr;
}

void CWnd::ReleaseHandle() {
  if (!m_hWnd) return;
  // Remaining children are cut loose, not destroyed; the callers that want them gone destroy them
  // first.
  for (CWnd* child : std::vector<CWnd*>(m_children)) child->m_pParent = nullptr;
  m_children.clear();
  if (m_pParent) std::erase(m_pParent->m_children, this);
  m_pParent = nullptr;
  DestroyWindowHandle(m_hWnd);
  m_hWnd = nullptr;
  --g_liveWindows;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // Sent while the handle and the children still exist, so a handler can read its controls for the
  // last time.
  SendMessage(WM_DESTROY);
  // Walks a copy, because a child takes itself out of m_children as it is destroyed.
  for (CWnd* child : std::vector<CWnd*>(m_children))
    if (child->m_hWnd) child->DestroyWindow();
  ReleaseHandle();
  // Must stay last: an override may delete this object, as CView's does.
  PostNcDestroy();
  return TRUE;
}

// Moves a living window from the object that holds it to this one. State, parent and children come
// along, and prev ends without a handle, so its destructor does not destroy the window. The live
// count stays the same, as no window is made or lost.
BOOL CWnd::Attach(HWND hwnd) {
  CWnd* prev = FromHandle(hwnd);
  if (!prev || m_hWnd) return FALSE;
  if (prev == this) return TRUE;
  m_hWnd = hwnd;
  m_style = prev->m_style;
  m_exStyle = prev->m_exStyle;
  m_id = prev->m_id;
  m_rect = prev->m_rect;
  m_text = prev->m_text;
  m_ctl = prev->m_ctl;
  m_pFont = prev->m_pFont;
  m_pParent = prev->m_pParent;
  m_pOwner = prev->m_pOwner;
  m_children = prev->m_children;
  for (CWnd* c : m_children) c->m_pParent = this;
  // Replaced in place, so the window keeps its z-order among its siblings.
  if (m_pParent)
    std::replace(m_pParent->m_children.begin(), m_pParent->m_children.end(), prev, this);
  prev->m_children.clear();
  prev->m_pParent = nullptr;
  prev->m_hWnd = nullptr;
  // From here on, messages to the handle reach this object.
  SetWindowHandleData(hwnd, this);
  return TRUE;
}

HWND CWnd::Detach() {
  // A headless window cannot outlive its object: detaching lets the window go.
  HWND h = m_hWnd;
  if (!h) return nullptr;
  ReleaseHandle();
  return h;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  // A null parent or an unknown id answers FALSE; otherwise Attach takes the control over from its
  // present object.
  CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  return item ? Attach(item->m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT msg, WPARAM wp, LPARAM lp) {
  return ::SendMessage(m_hWnd, msg, wp, lp);
}

BOOL CWnd::PostMessage(UINT msg, WPARAM wp, LPARAM lp) {
  // Without a window the post is refused, since Win32 treats a null handle as a message to the
  // thread.
  return m_hWnd ? ::PostMessage(m_hWnd, msg, wp, lp) : FALSE;
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  MSG current;
  current.hwnd = m_hWnd;
  current.message = msg;
  current.wParam = wp;
  current.lParam = lp;
  // A handler may send this window another message, so the outer one is put back afterwards; it
  // also keeps the pointer from outliving the local MSG.
  const MSG* saved = m_pCurrentMsg;
  m_pCurrentMsg = &current;
  LRESULT result = 0;
  if (!OnWndMsg(msg, wp, lp, &result)) result = DefWindowProc(msg, wp, lp);
  m_pCurrentMsg = saved;
  return result;
}

BOOL CWnd::OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  // Commands skip the lookup by message and go through OnCommand to OnCmdMsg, where a frame or
  // view can pass them on. The result is whether somebody handled them.
  if (msg == WM_COMMAND) {
    const BOOL handled = OnCommand(wp, lp);
    if (result) *result = handled;
    return handled;
  }
  const AFX_MSGMAP_ENTRY* e = FindMessageEntry(msg, 0, 0);
  // FALSE makes WindowProc fall back to DefWindowProc.
  if (!e) return FALSE;
  AfxMsgCall call;
  call.message = msg;
  call.wParam = wp;
  call.lParam = lp;
  CallEntry(e, call);
  if (result) *result = call.lResult;
  return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wp, LPARAM lp) {
  // With a non-zero lp the high word is read as a signed 16-bit code, so 0xFFF4 becomes -12.
  const UINT id = LOWORD(wp);
  // Menus and accelerators send code 0 (CN_COMMAND); controls send their notification.
  const int code = lp ? static_cast<int>(static_cast<SHORT>(HIWORD(wp))) : CN_COMMAND;
  return OnCmdMsg(id, code, nullptr, nullptr);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETCURSOR:
      // A child asks its parent first; otherwise the class cursor (the arrow) is shown.
      if ((m_style & WS_CHILD) && m_pParent && m_pParent->SendMessage(WM_SETCURSOR, wp, lp))
        return TRUE;
      if (LOWORD(lp) == HTCLIENT) ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
      // FALSE tells a child that asked this window to go on and set its own cursor.
      return FALSE;
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
      // Passed up from child to parent until a handler takes it or a window without the child
      // style is reached.
      if ((m_style & WS_CHILD) && m_pParent) return m_pParent->SendMessage(msg, wp, lp);
      return 0;
    case WM_PAINT:
      // Default painting draws nothing but clears the invalid area; otherwise UpdateWindow would
      // send WM_PAINT again each time.
      m_hasInvalid = false;
      m_invalid.SetRectEmpty();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_CLOSE:
      DestroyWindow();
      return 0;
    case WM_SETFOCUS:
      // An edit control tells its dialog that it took the focus.
      if (m_ctl.kind == "EDIT" && m_pParent)
        m_pParent->SendMessage(WM_COMMAND, MAKEWPARAM(m_id, EN_SETFOCUS),
                               reinterpret_cast<LPARAM>(m_hWnd));
      return 0;
    case EM_SETSEL: {
      // A start of -1 removes the selection; an end of -1 (or past the text) is the text's end.
      const int length = static_cast<int>(m_text.size());
      const int start = static_cast<int>(wp);
      const int end = static_cast<int>(lp);
      // With the text "hello", 2 and -1 select 2 to 5, while a start of -1 gives the empty
      // selection 0 to 0.
      m_ctl.selStart = start < 0 ? 0 : std::min(start, length);
      m_ctl.selEnd = start < 0 ? m_ctl.selStart : (end < 0 ? length : std::min(end, length));
      return 0;
    }
    case EM_SCROLLCARET:
      ++m_ctl.caretScrolls;
      return 1;
    default:
      return 0;
  }
}

LRESULT CWnd::Default() {
  // Usable just while a message is being handled. It repeats the message's original arguments, so
  // values a handler changed in its own parameters are not passed on.
  if (!m_pCurrentMsg) return 0;
  return DefWindowProc(m_pCurrentMsg->message, m_pCurrentMsg->wParam, m_pCurrentMsg->lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::UpdateMenuItems(CMenu* popup, BOOL disableIfNoHandler) {
  if (!popup) return;
  const int n = popup->GetMenuItemCount();
  for (int i = 0; i < n; ++i) {
    const UINT id = popup->GetMenuItemID(i);
    // An id of 0 is a separator and -1 a submenu, as in Win32; the submenu is walked by recursion,
    // and a null one returns at once.
    if (id == 0) continue;
    if (id == static_cast<UINT>(-1)) {
      UpdateMenuItems(popup->GetSubMenu(i), disableIfNoHandler);
      continue;
    }
    // A fresh object for each item keeps one item's update state from reaching the next.
    CCmdUI ui;
    ui.m_nID = id;
    ui.m_nIndex = static_cast<UINT>(i);
    ui.m_nIndexMax = static_cast<UINT>(n);
    ui.m_pMenu = popup;
    ui.DoUpdate(this, disableIfNoHandler);
  }
}

// Geometry.
void CWnd::GetClientRect(RECT* r) const {
  // There are no borders: the client area is as large as the window and starts at 0, 0.
  if (r) *r = CRect(0, 0, m_rect.Width(), m_rect.Height());
}

void CWnd::GetWindowRect(RECT* r) const {
  if (!r) return;
  CRect out = m_rect;
  // A child's m_rect is relative to its parent, so a left of 5 in a parent at screen x = 10 gives
  // 15; without a parent it already is the screen position.
  if (m_pParent) {
    POINT origin{0, 0};
    m_pParent->ClientToScreen(&origin);
    out.OffsetRect(origin);
  }
  *r = out;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
  m_rect = CRect(x, y, x + width, y + height);
  // Sent for a pure move too, so WM_SIZE handlers must accept an unchanged size.
  if (m_hWnd) SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
  if (repaint) Invalidate();
}

void CWnd::MoveWindow(const RECT* r, BOOL repaint) {
  if (r)
    MoveWindow(static_cast<int>(r->left), static_cast<int>(r->top),
               static_cast<int>(r->right - r->left), static_cast<int>(r->bottom - r->top), repaint);
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags) {
  if (!m_hWnd) return FALSE;
  if (!(flags & SWP_NOZORDER) && m_pParent) {
    auto& sib = m_pParent->m_children;
    // Taken out before searching, so the place found is right without this window. With siblings
    // A, B, C, putting C after A gives A, C, B.
    std::erase(sib, this);
    if (insertAfter == &wndBottom) {
      sib.push_back(this);
    } else if (insertAfter == &wndTop || insertAfter == &wndTopMost ||
               insertAfter == &wndNoTopMost || !insertAfter) {
      sib.insert(sib.begin(), this);
    } else {
      // A window that is not a sibling is not found, and this one then goes to the top.
      auto it = std::find(sib.begin(), sib.end(), insertAfter);
      sib.insert(it == sib.end() ? sib.begin() : it + 1, this);
    }
  }
  const bool move = !(flags & SWP_NOMOVE);
  const bool size = !(flags & SWP_NOSIZE);
  if (move || size) {
    CRect r = m_rect;
    // The move comes first because the size is measured from the new corner: 0, 0, 10, 10 moved to
    // 5, 5 and sized 20 by 20 becomes 5, 5, 25, 25.
    if (move) r.MoveToXY(x, y);
    if (size) {
      r.right = r.left + cx;
      r.bottom = r.top + cy;
    }
    m_rect = r;
    if (size) SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.Width(), r.Height()));
  }
  if (flags & SWP_SHOWWINDOW) ShowWindow(SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(SW_HIDE);
  if (!(flags & SWP_NOREDRAW) && (move || size)) Invalidate();
  return TRUE;
}

void CWnd::ClientToScreen(POINT* p) const {
  if (!p) return;
  // Adds up the positions along the parent chain: the origin of a child at 5, 5 in a top-level
  // window at 100, 50 becomes 105, 55.
  for (const CWnd* w = this; w; w = w->m_pParent) {
    p->x += w->m_rect.left;
    p->y += w->m_rect.top;
  }
}

void CWnd::ClientToScreen(RECT* r) const {
  if (!r) return;
  POINT o{0, 0};
  ClientToScreen(&o);
  ::OffsetRect(r, o.x, o.y);
}

void CWnd::ScreenToClient(POINT* p) const {
  if (!p) return;
  POINT o{0, 0};
  // Finds this window's origin on the screen and subtracts it, which reverses the sum above.
  ClientToScreen(&o);
  p->x -= o.x;
  p->y -= o.y;
}

void CWnd::ScreenToClient(RECT* r) const {
  if (!r) return;
  POINT o{0, 0};
  ClientToScreen(&o);
  ::OffsetRect(r, -o.x, -o.y);
}

void CWnd::MapWindowPoints(CWnd* to, POINT* pts, UINT count) const {
  for (UINT i = 0; i < count; ++i) {
    ClientToScreen(&pts[i]);
    // With a null target the points stay in screen coordinates.
    if (to) to->ScreenToClient(&pts[i]);
  }
}

void CWnd::MapWindowPoints(CWnd* to, RECT* r) const {
  if (!r) return;
  ClientToScreen(r);
  if (to) to->ScreenToClient(r);
}

CWnd* CWnd::ChildWindowFromPoint(POINT clientPt) const {
  // Looks at direct children from the top of the z-order, so the upper of two overlapping ones
  // wins and hidden ones are passed over.
  for (CWnd* c : m_children)
    if ((c->m_style & WS_VISIBLE) && c->m_rect.PtInRect(clientPt)) return c;
  CRect client;
  GetClientRect(&client);
  return client.PtInRect(clientPt) ? const_cast<CWnd*>(this) : nullptr;
}

// Painting.
void CWnd::Invalidate(BOOL erase) { InvalidateRect(nullptr, erase); }

void CWnd::InvalidateRect(const RECT* r, BOOL) {
  if (!m_hWnd) return;
  ++m_invalidateCount;
  CRect area;
  if (r)
    area = *r;
  else
    GetClientRect(&area);
  // One bounding rectangle stands for the whole invalid area: 0, 0, 10, 10 and 50, 50, 60, 60
  // together invalidate 0, 0, 60, 60.
  if (m_hasInvalid)
    m_invalid.UnionRect(&m_invalid, &area);
  else
    m_invalid = area;
  // An empty rectangle does not bring on a paint by itself.
  m_hasInvalid = !m_invalid.IsRectEmpty();
}

void CWnd::ValidateRect(const RECT* r) {
  if (!r) {
    m_hasInvalid = false;
    m_invalid.SetRectEmpty();
    return;
  }
  // Only a rectangle that covers the whole invalid area validates it.
  CRect cover;
  // The union equals r just when r contains the invalid area. With 0 to 10 invalid across,
  // validating 0 to 5 changes nothing.
  cover.UnionRect(r, &m_invalid);
  if (cover == CRect(*r)) ValidateRect(nullptr);
}

BOOL CWnd::GetUpdateRect(RECT* r, BOOL) {
  if (r) *r = m_hasInvalid ? m_invalid : CRect();
  return m_hasInvalid;
}

void CWnd::UpdateWindow() {
  // Sent directly, so the painting is done before this returns.
  if (m_hWnd && m_hasInvalid) SendMessage(WM_PAINT);
}

BOOL CWnd::RedrawWindow(const RECT* r, void*, UINT flags) {
  if (flags & RDW_INVALIDATE) InvalidateRect(r, (flags & RDW_ERASE) != 0);
  if (flags & RDW_UPDATENOW) UpdateWindow();
  return TRUE;
}

CDC* CWnd::GetDC() {
  if (!m_hWnd) return nullptr;
  auto* dc = new CDC;
  dc->m_pWnd = this;
  dc->UseOwnHandle();
  // Registered so that the DC is deleted by ReleaseDC or, failing that, by this window's
  // destructor.
  WindowDCs().insert(dc);
  return dc;
}

int CWnd::ReleaseDC(CDC* dc) {
  // The erase fails for a pointer that GetDC did not give out or that was already released, so
  // neither is deleted here.
  if (!dc || !WindowDCs().erase(dc)) return 0;
  delete dc;
  return 1;
}

// State.
BOOL CWnd::ShowWindow(int cmd) {
  const BOOL wasVisible = (m_style & WS_VISIBLE) ? TRUE : FALSE;
  if (cmd == SW_HIDE)
    m_style &= ~WS_VISIBLE;
  else
    m_style |= WS_VISIBLE;
  const BOOL nowVisible = (m_style & WS_VISIBLE) ? TRUE : FALSE;
  // The message goes out just on a real change, so showing a visible window again is silent.
  if (m_hWnd && wasVisible != nowVisible)
    SendMessage(WM_SHOWWINDOW, static_cast<WPARAM>(nowVisible), 0);
  return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
  if (!m_hWnd) return FALSE;
  // One hidden ancestor is enough to make the window count as not visible.
  for (const CWnd* w = this; w; w = w->m_pParent)
    if (!(w->m_style & WS_VISIBLE)) return FALSE;
  return TRUE;
}

BOOL CWnd::EnableWindow(BOOL enable) {
  // The answer is the former disabled state, as in Win32, and not whether the call succeeded.
  const BOOL wasDisabled = (m_style & WS_DISABLED) ? TRUE : FALSE;
  if (enable)
    m_style &= ~WS_DISABLED;
  else
    m_style |= WS_DISABLED;
  return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return (m_hWnd && !(m_style & WS_DISABLED)) ? TRUE : FALSE; }

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
  const DWORD before = m_style;
  // Removal comes first, so a bit named in both arguments ends up set.
  m_style = (m_style & ~remove) | add;
  return before != m_style;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
  const DWORD before = m_exStyle;
  m_exStyle = (m_exStyle & ~remove) | add;
  return before != m_exStyle;
}

int CWnd::SetDlgCtrlID(int id) {
  const int prev = static_cast<int>(m_id);
  m_id = static_cast<UINT>(id);
  return prev;
}

void CWnd::SetWindowText(const char* text) { m_text = text ? text : ""; }
void CWnd::GetWindowText(CString& text) const { text = m_text.c_str(); }

int CWnd::GetWindowText(char* buf, int max) const {
  if (!buf || max <= 0) return 0;
  // Leaves room for the terminator: "hello" into a buffer of 4 gives "hel" and answers 3.
  const int n = std::min(static_cast<int>(m_text.size()), max - 1);
  std::memcpy(buf, m_text.data(), static_cast<std::size_t>(n));
  buf[n] = '\0';
  return n;
}

int CWnd::GetWindowTextLength() const { return static_cast<int>(m_text.size()); }

// Tree and z-order.
CWnd* CWnd::GetParent() const { return m_pParent; }

CWnd* CWnd::SetParent(CWnd* parent) {
  CWnd* prev = m_pParent;
  if (prev) std::erase(prev->m_children, this);
  // m_rect is not converted, so the same numbers now count from the new parent. The window joins
  // at the bottom of the z-order, and its style is left alone.
  m_pParent = parent;
  if (parent) parent->m_children.push_back(this);
  return prev;
}

CWnd* CWnd::GetOwner() const { return m_pOwner ? m_pOwner : m_pParent; }

CWnd* CWnd::GetTopLevelParent() const {
  const CWnd* w = this;
  while (w->m_pParent) w = w->m_pParent;
  return const_cast<CWnd*>(w);
}

CFrameWnd* CWnd::GetParentFrame() const {
  // Starts at the parent, so a frame asking for its parent frame does not get itself.
  for (CWnd* w = m_pParent; w; w = w->m_pParent)
    if (w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(w);
  return nullptr;
}

CWnd* CWnd::GetWindow(UINT relation) const {
  switch (relation) {
    case GW_CHILD:
      return m_children.empty() ? nullptr : m_children.front();
    case GW_OWNER:
      return m_pOwner;
    default:
      break;
  }
  // The remaining relations need the parent's list, so a window without a parent has no siblings
  // to answer with.
  if (!m_pParent) return nullptr;
  const auto& sib = m_pParent->m_children;
  auto it = std::find(sib.begin(), sib.end(), this);
  if (it == sib.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST:
      return sib.front();
    case GW_HWNDLAST:
      return sib.back();
    case GW_HWNDNEXT:
      return it + 1 == sib.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV:
      return it == sib.begin() ? nullptr : *(it - 1);
    default:
      return nullptr;
  }
}

CWnd* CWnd::GetDlgItem(int id) const {
  // Searches direct children only; with a repeated id the one higher in the z-order is found.
  for (CWnd* c : m_children)
    if (static_cast<int>(c->m_id) == id) return c;
  return nullptr;
}

BOOL CWnd::IsChild(const CWnd* wnd) const {
  // Starts above wnd, so a window is not its own child, while deeper descendants count.
  for (const CWnd* w = wnd ? wnd->m_pParent : nullptr; w; w = w->m_pParent)
    if (w == this) return TRUE;
  return FALSE;
}

std::vector<CWnd*> CWnd::GetChildren() const { return m_children; }

// The zeros are ignored because the flags keep position and size.
void CWnd::BringWindowToTop() { SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }

// Input.
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
BOOL CWnd::CreateCaret(HBITMAP bmp) { return ::CreateCaret(m_hWnd, bmp, 0, 0); }
void CWnd::CreateSolidCaret(int width, int height) {
  ::CreateCaret(m_hWnd, nullptr, width, height);
}
void CWnd::ShowCaret() { ::ShowCaret(m_hWnd); }
void CWnd::HideCaret() { ::HideCaret(m_hWnd); }
void CWnd::SetCaretPos(POINT p) { ::SetCaretPos(static_cast<int>(p.x), static_cast<int>(p.y)); }

CPoint CWnd::GetCaretPos() {
  POINT p;
  ::GetCaretPos(&p);
  return CPoint(p);
}

// Dialog items.
void CWnd::SetDlgItemText(int id, const char* text) {
  if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* c = GetDlgItem(id);
  if (!c) {
    // Emptied so that the caller does not go on with old text when the item is missing.
    text.Empty();
    return 0;
  }
  c->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
  CString s;
  // The same bits print differently: 0xFFFFFFFF is "-1" when signed and "4294967295" otherwise.
  if (isSigned)
    s.Format("%d", static_cast<int>(value));
  else
    s.Format("%u", value);
  SetDlgItemText(id, s);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
  CString s;
  GetDlgItemText(id, s);
  s.Trim();
  char* end = nullptr;
  const char* p = s.GetString();
  long long v =
      isSigned ? std::strtoll(p, &end, 10) : static_cast<long long>(std::strtoull(p, &end, 10));
  // The number must fill the trimmed text, so "12a" fails. The minus test is needed because
  // strtoull accepts "-1" and wraps it to a huge value.
  const bool ok = !s.IsEmpty() && end && *end == '\0' && (isSigned || p[0] != '-') &&
                  (isSigned ? (v >= INT32_MIN && v <= INT32_MAX)
                            : (v >= 0 && v <= static_cast<long long>(UINT32_MAX)));
  if (translated) *translated = ok ? TRUE : FALSE;
  // A failure gives 0, the same as a typed 0; translated tells them apart. A signed -5 comes back
  // as 4294967291 and has to be cast to int.
  return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
  // Writes the state straight into the control's object; no message is sent, so its handlers do
  // not hear of it.
  if (CWnd* c = GetDlgItem(id)) c->m_ctl.check = static_cast<int>(check);
}

UINT CWnd::IsDlgButtonChecked(int id) const {
  CWnd* c = GetDlgItem(id);
  return c ? static_cast<UINT>(c->m_ctl.check) : 0;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
  MessageBoxRequest req;
  req.text = text ? text : "";
  req.caption = caption ? caption : "Error";
  req.type = type;
  return ModalDriver::RunMessageBox(req);
}

// Default message handling.
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
// These base handlers lead back to DefWindowProc, so an override that wants the default behaviour
// has to call them.
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
// An override that does not call this also keeps a child's parent from being asked about the
// cursor.
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
// For an edit control the default sends EN_SETFOCUS to the parent, which is lost when an override
// leaves this call out.
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
