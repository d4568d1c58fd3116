/*
 * Builds the static tables that tie commands and window messages to member functions.
 * BEGIN_MESSAGE_MAP opens a function holding the table, the ON_ macros add one entry each, and
 * END_MESSAGE_MAP closes the table and links it to the base class's. At run time CCmdTarget walks
 * these tables, fills an AfxMsgCall and calls the entry's thunk, which casts the target, unpacks
 * the arguments and leaves any result in the call. Entries are tried in the order written, derived
 * class first, so an earlier entry can hide a later one.
 */
#pragma once
// Message maps as tables, chained to the base class's table. Each entry keeps the message,
// the notification code, the id range and a thunk that calls the member with its arguments.
#include "win32/WinMessages.h"
#include "win32/WinTypes.h"

// Pointers are all this header needs. The macros also name CWnd, CPoint and CDC, which must be
// declared where a map that uses them is written.
class CCmdTarget;
class CCmdUI;

// Marks message handlers, as the framework's headers do.
#define afx_msg

// Notification codes used with WM_COMMAND entries.
constexpr int CN_COMMAND = 0;
// Negative, so it cannot clash with the notification codes below, which share the WM_COMMAND
// entries.
constexpr int CN_UPDATE_COMMAND_UI = -1;
// Equal to CN_COMMAND, so a button click and a menu command with the same id match the same
// entries.
constexpr int BN_CLICKED = 0;
constexpr int CBN_SELCHANGE = 1;
constexpr int CBN_DBLCLK = 2;
constexpr int CBN_EDITCHANGE = 5;
// The same number as CBN_SELCHANGE; the code alone does not tell a list box from a combo box, so
// the control id has to.
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int EN_CHANGE = 0x0300;
constexpr int EN_KILLFOCUS = 0x0200;
constexpr int EN_SETFOCUS = 0x0100;

// What a thunk receives; it sets lResult.
struct AfxMsgCall {
  // For WM_COMMAND, OnCmdMsg fills message, nID and nCode and leaves wParam and lParam at zero, so
  // command thunks must not read those two.
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  UINT nID = 0;
  int nCode = 0;
  // Set by OnCmdMsg only for CN_UPDATE_COMMAND_UI; null for ordinary commands.
  CCmdUI* pCmdUI = nullptr;
  // Stays 0 unless the thunk stores a result, as for handlers that return void.
  LRESULT lResult = 0;
  bool handled = true;  // ON_COMMAND_EX handlers may decline
};
using AFX_THUNK = void (*)(CCmdTarget* target, AfxMsgCall& call);

// One table row. The field order matters, because the macros below fill it by position.
struct AFX_MSGMAP_ENTRY {
  UINT nMessage;  // WM_COMMAND for commands and update-UI, else the window message; 0 ends
  int nCode;      // CN_COMMAND, CN_UPDATE_COMMAND_UI or a control notification
  // The range includes both ends; a single command repeats its id in nLastID. Window message
  // entries put 0 in both, since their id is not compared.
  UINT nID;
  UINT nLastID;
  // The walks stop at a null thunk, so each real entry needs one.
  AFX_THUNK pfn;
};

// The base is reached through a function, not a pointer to its table, because each table is a
// static inside a function and is set up when that function first runs. A null function marks the
// root.
struct AFX_MSGMAP {
  const AFX_MSGMAP* (*pfnGetBaseMap)();
  const AFX_MSGMAP_ENTRY* lpEntries;
};

// Goes inside the class body and leaves the access at public, so members declared after it need
// their own access label. The virtual GetMessageMap picks the table of the object's real class,
// where a walk begins.
#define DECLARE_MESSAGE_MAP()                       \
 protected:                                         \
  static const AFX_MSGMAP* GetThisMessageMap();     \
  const AFX_MSGMAP* GetMessageMap() const override; \
                                                    \
 public:                                            \
  static const AFX_MSGMAP* GetStaticMessageMap() { return GetThisMessageMap(); }

// The entries land inside a member function, so their thunks can use the ThisClass alias and name
// handlers that are not public. The alias is marked maybe_unused because a map without entries
// never mentions it.
#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
    using ThisClass [[maybe_unused]] = theClass;                                    \
    using TheBaseClass = baseClass;                                                 \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {
// Adds the terminating row, without which a walk would run past the array. The base link takes the
// static GetStaticMessageMap; the virtual GetMessageMap would lead back to the most derived table.
// The tables are static, so the returned pointers stay valid after the function returns.
#define END_MESSAGE_MAP()                                                                         \
  { 0, 0, 0, 0, nullptr }                                                                         \
  }                                                                                               \
  ;                                                                                               \
  static const AFX_MSGMAP messageMap = {&TheBaseClass::GetStaticMessageMap, &_messageEntries[0]}; \
  return &messageMap;                                                                             \
  }

// An unchecked cast. It holds because a walk starts from the object's own class and goes only to
// its bases, so a table is used just for objects of its class or a derived one.
#define AFX_THIS_(t) static_cast<ThisClass*>(t)

// Commands and their update-UI handlers.
#define ON_COMMAND(id, fn)                                               \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, AfxMsgCall&) { AFX_THIS_(t)->fn(); }},
// The handler takes the id and returns nonzero when it dealt with the command. Returning 0 clears
// handled, and OnCmdMsg goes on to later matching entries and the base maps.
#define ON_COMMAND_EX(id, fn)                                            \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, AfxMsgCall& c) { c.handled = AFX_THIS_(t)->fn(c.nID) != 0; }},
// One handler serves the ids from id1 to id2 and is told which one came. With a range of 100 to
// 109, command 104 calls fn(104).
#define ON_COMMAND_RANGE(id1, id2, fn)                                     \
  {WM_COMMAND, CN_COMMAND, static_cast<UINT>(id1), static_cast<UINT>(id2), \
   [](CCmdTarget* t, AfxMsgCall& c) { AFX_THIS_(t)->fn(c.nID); }},
// The handler gets the CCmdUI and sets the item's state through it. Without a ContinueRouting call
// the request counts as handled, even if the handler changed nothing.
#define ON_UPDATE_COMMAND_UI(id, fn)                                               \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, AfxMsgCall& c) { AFX_THIS_(t)->fn(c.pCmdUI); }},
// Unlike ON_COMMAND_RANGE this passes no id, so the handler must read m_nID from the CCmdUI to
// know which item it is updating.
#define ON_UPDATE_COMMAND_UI_RANGE(id1, id2, fn)                                     \
  {WM_COMMAND, CN_UPDATE_COMMAND_UI, static_cast<UINT>(id1), static_cast<UINT>(id2), \
   [](CCmdTarget* t, AfxMsgCall& c) { AFX_THIS_(t)->fn(c.pCmdUI); }},
// Matches both the notification code and the control id. The handler receives neither, so one
// shared by several controls cannot tell them apart from its arguments.
#define ON_CONTROL(code, id, fn)                                                     \
  {WM_COMMAND, static_cast<int>(code), static_cast<UINT>(id), static_cast<UINT>(id), \
   [](CCmdTarget* t, AfxMsgCall&) { AFX_THIS_(t)->fn(); }},
// These shorthands differ only in the code they pass to ON_CONTROL; the handler is a void function
// without arguments.
#define ON_BN_CLICKED(id, fn) ON_CONTROL(BN_CLICKED, id, fn)
#define ON_CBN_SELCHANGE(id, fn) ON_CONTROL(CBN_SELCHANGE, id, fn)
#define ON_CBN_DBLCLK(id, fn) ON_CONTROL(CBN_DBLCLK, id, fn)
#define ON_CBN_EDITCHANGE(id, fn) ON_CONTROL(CBN_EDITCHANGE, id, fn)
#define ON_LBN_SELCHANGE(id, fn) ON_CONTROL(LBN_SELCHANGE, id, fn)
#define ON_LBN_DBLCLK(id, fn) ON_CONTROL(LBN_DBLCLK, id, fn)
// EN_CHANGE with id 50 gives an entry that matches code 0x0300 from control 50 only.
#define ON_EN_CHANGE(id, fn) ON_CONTROL(EN_CHANGE, id, fn)
#define ON_EN_KILLFOCUS(id, fn) ON_CONTROL(EN_KILLFOCUS, id, fn)
#define ON_EN_SETFOCUS(id, fn) ON_CONTROL(EN_SETFOCUS, id, fn)

// Any window message with the raw arguments: LRESULT fn(WPARAM, LPARAM).
#define ON_MESSAGE(msg, fn)         \
  {static_cast<UINT>(msg), 0, 0, 0, \
   [](CCmdTarget* t, AfxMsgCall& c) { c.lResult = AFX_THIS_(t)->fn(c.wParam, c.lParam); }},

// Window messages with the member names and arguments MFC gives them.
#define AFX_MOUSE_ENTRY_(msg, fn)                                     \
  {msg, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                   \
     AFX_THIS_(t)->fn(static_cast<UINT>(c.wParam), CPoint(c.lParam)); \
   }},
// The macro fixes the member name, so the class must have an OnLButtonDown taking (UINT, CPoint).
// The first argument carries the key and button flags from wParam; the point is unpacked from
// lParam with its sign kept.
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY_(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY_(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY_(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY_(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MOUSE_ENTRY_(WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MOUSE_ENTRY_(WM_MBUTTONUP, OnMButtonUp)
// The flags tell which buttons are held during the move, so a drag can be recognised here.
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY_(WM_MOUSEMOVE, OnMouseMove)
// BOOL OnMouseWheel(UINT flags, short delta, CPoint screenPoint)
#define ON_WM_MOUSEWHEEL()                                                                        \
  {WM_MOUSEWHEEL, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                                     \
     c.lResult = AFX_THIS_(t)->OnMouseWheel(static_cast<UINT>(LOWORD(c.wParam)),                  \
                                            static_cast<short>(GET_WHEEL_DELTA_WPARAM(c.wParam)), \
                                            CPoint(c.lParam));                                    \
   }},
// void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
#define AFX_KEY_ENTRY_(msg, fn)                                                         \
  {msg, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                                     \
     AFX_THIS_(t)->fn(static_cast<UINT>(c.wParam), static_cast<UINT>(LOWORD(c.lParam)), \
                      static_cast<UINT>(HIWORD(c.lParam)));                             \
   }},
// wParam is the key code, and lParam is split into repeat count and flags. For an lParam of
// 0x001E0001 the handler gets nRepCnt 1 and nFlags 0x1E.
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY_(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY_(WM_KEYUP, OnKeyUp)
// Here nChar is a character code, not a virtual key as in OnKeyDown.
#define ON_WM_CHAR() AFX_KEY_ENTRY_(WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_KEY_ENTRY_(WM_SYSKEYDOWN, OnSysKeyDown)
// void OnSize(UINT nType, int cx, int cy)
#define ON_WM_SIZE()                                                                        \
  {WM_SIZE, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                                     \
     AFX_THIS_(t)->OnSize(static_cast<UINT>(c.wParam), LOWORD(c.lParam), HIWORD(c.lParam)); \
   }},
// BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
#define ON_WM_SETCURSOR()                                                                      \
  {WM_SETCURSOR, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                                   \
     c.lResult = AFX_THIS_(t)->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), \
                                           static_cast<UINT>(LOWORD(c.lParam)),                \
                                           static_cast<UINT>(HIWORD(c.lParam)));               \
   }},
// void OnContextMenu(CWnd* pWnd, CPoint screenPoint)
#define ON_WM_CONTEXTMENU()                                                          \
  {WM_CONTEXTMENU, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                       \
     AFX_THIS_(t)->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam)), \
                                 CPoint(c.lParam));                                  \
   }},
// The handler gets no arguments and its result stays 0; it has to obtain its own paint device
// context.
#define ON_WM_PAINT() \
  {WM_PAINT, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall&) { AFX_THIS_(t)->OnPaint(); }},
// BOOL OnEraseBkgnd(CDC*)
#define ON_WM_ERASEBKGND()                                                     \
  {WM_ERASEBKGND, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                  \
     c.lResult = AFX_THIS_(t)->OnEraseBkgnd(reinterpret_cast<CDC*>(c.wParam)); \
   }},
// int OnCreate(LPCREATESTRUCT)
#define ON_WM_CREATE()                                                              \
  {WM_CREATE, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                           \
     c.lResult = AFX_THIS_(t)->OnCreate(reinterpret_cast<CREATESTRUCT*>(c.lParam)); \
   }},
#define ON_WM_DESTROY() \
  {WM_DESTROY, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall&) { AFX_THIS_(t)->OnDestroy(); }},
// The window passed is the one losing the focus, and there may be none.
#define ON_WM_SETFOCUS()                                                           \
  {WM_SETFOCUS, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                        \
     AFX_THIS_(t)->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))); \
   }},
// Here the window passed is the one receiving the focus, the reverse of ON_WM_SETFOCUS.
#define ON_WM_KILLFOCUS()                                                           \
  {WM_KILLFOCUS, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                        \
     AFX_THIS_(t)->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(c.wParam))); \
   }},
// The window gaining the capture arrives in lParam, not in wParam as with the focus messages.
#define ON_WM_CAPTURECHANGED()                                                           \
  {WM_CAPTURECHANGED, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                        \
     AFX_THIS_(t)->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(c.lParam))); \
   }},
// void OnGetMinMaxInfo(MINMAXINFO*)
#define ON_WM_GETMINMAXINFO()                                                \
  {WM_GETMINMAXINFO, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {             \
     AFX_THIS_(t)->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(c.lParam)); \
   }},
// void OnTimer(UINT_PTR id)
#define ON_WM_TIMER() \
  {WM_TIMER, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) { AFX_THIS_(t)->OnTimer(c.wParam); }},
// void OnHScroll/OnVScroll(UINT code, UINT pos, CScrollBar*)
#define ON_WM_HSCROLL()                                                    \
  {WM_HSCROLL, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                 \
     AFX_THIS_(t)->OnHScroll(LOWORD(c.wParam), HIWORD(c.wParam), nullptr); \
   }},
// The low word is the scroll code and the high word the position, so a position is limited to 16
// bits. The scroll bar argument is null here, so handlers must not rely on it to identify the
// sender.
#define ON_WM_VSCROLL()                                                    \
  {WM_VSCROLL, 0, 0, 0, [](CCmdTarget* t, AfxMsgCall& c) {                 \
     AFX_THIS_(t)->OnVScroll(LOWORD(c.wParam), HIWORD(c.wParam), nullptr); \
   }},
