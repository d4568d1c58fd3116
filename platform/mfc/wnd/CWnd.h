#pragma once
// A headless window: a handle, a rectangle in its parent's client coordinates (screen
// coordinates for a window without parent), a style, a control id, text, children in z-order,
// and a message entry point that dispatches through the message map. Nothing is drawn.
#include <string>
#include <vector>

#include "mfc/cmd/CCmdTarget.h"
#include "mfc/core/CPoint.h"
#include "mfc/core/CRect.h"
#include "mfc/core/CSize.h"
#include "mfc/core/CString.h"
#include "win32/WinMessages.h"
#include "win32/WinResource.h"
#include "win32/WinWindow.h"

class CDC;
class CMenu;
class CScrollBar;
class CFont;
class CFrameWnd;
class CDocument;
class CView;
struct CCreateContext;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_MAXIMIZE = 0x01000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD WS_EX_TOPMOST = 0x00000008;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020;
constexpr DWORD WS_EX_TOOLWINDOW = 0x00000080;
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200;
constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// RedrawWindow flags.
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ALLCHILDREN = 0x0080;

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct MINMAXINFO {
  POINT ptReserved;
  POINT ptMaxSize;
  POINT ptMaxPosition;
  POINT ptMinTrackSize;
  POINT ptMaxTrackSize;
};

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

 public:
  CWnd();
  ~CWnd() override;  // destroys the window if it still exists

  HWND m_hWnd = nullptr;
  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }
  // The CWnd of a live handle; null otherwise.
  static CWnd* FromHandle(HWND hwnd);
  static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }

  // Creation. rect is in the parent's client coordinates. Fails (FALSE, no window) when a
  // failure was injected, when a child style has no parent, or when OnCreate answers -1.
  // Sends WM_CREATE, then WM_SIZE with the client size.
  virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                      CWnd* parent, UINT id, CCreateContext* context = nullptr);
  BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                const RECT& rect, CWnd* parent, UINT id, void* param = nullptr);
  BOOL CreateEx(DWORD exStyle, const char* className, const char* windowName, DWORD style, int x,
                int y, int width, int height, HWND parent, HMENU idOrMenu, void* param = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  virtual BOOL DestroyWindow();  // sends WM_DESTROY, destroys children first
  virtual void PostNcDestroy() {}
  // The next n creations (of any window) fail.
  static void InjectCreateFailures(int n);
  static int GetLiveWindowCount();

  // Takes over an existing handle (dialog controls); the previous owner lets it go.
  BOOL Attach(HWND hwnd);
  HWND Detach();  // the window goes with it (there is no window without an object)
  BOOL SubclassWindow(HWND hwnd) { return Attach(hwnd); }
  BOOL SubclassDlgItem(UINT id, CWnd* parent);
  HWND UnsubclassWindow() { return Detach(); }

  // Messages: the map first (most derived class first), then DefWindowProc.
  LRESULT SendMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0);
  BOOL PostMessage(UINT msg, WPARAM wp = 0, LPARAM lp = 0);
  virtual LRESULT WindowProc(UINT msg, WPARAM wp, LPARAM lp);
  virtual BOOL OnWndMsg(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);
  virtual BOOL OnCommand(WPARAM wp, LPARAM lp);  // routes WM_COMMAND through OnCmdMsg
  virtual LRESULT DefWindowProc(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Default();  // the default handling of the message being handled
  virtual BOOL PreTranslateMessage(MSG* msg);
  // Route update-UI for every item of a popup through this window (as WM_INITMENUPOPUP).
  void UpdateMenuItems(CMenu* popup, BOOL disableIfNoHandler = TRUE);

  // Geometry.
  void GetClientRect(RECT* r) const;
  void GetWindowRect(RECT* r) const;  // screen coordinates
  void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
  void MoveWindow(const RECT* r, BOOL repaint = TRUE);
  BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
  void ClientToScreen(POINT* p) const;
  void ClientToScreen(RECT* r) const;
  void ScreenToClient(POINT* p) const;
  void ScreenToClient(RECT* r) const;
  void MapWindowPoints(CWnd* to, POINT* pts, UINT count) const;
  void MapWindowPoints(CWnd* to, RECT* r) const;
  CWnd* ChildWindowFromPoint(POINT clientPt) const;

  // Painting: invalidation is counted and the invalid area kept; UpdateWindow sends WM_PAINT
  // when something is invalid.
  void Invalidate(BOOL erase = TRUE);
  void InvalidateRect(const RECT* r, BOOL erase = TRUE);
  void ValidateRect(const RECT* r);
  BOOL GetUpdateRect(RECT* r, BOOL erase = FALSE);
  void UpdateWindow();
  BOOL RedrawWindow(const RECT* r = nullptr, void* rgn = nullptr,
                    UINT flags = RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
  int GetInvalidateCount() const { return m_invalidateCount; }
  void ResetInvalidateCount() { m_invalidateCount = 0; }
  CDC* GetDC();
  int ReleaseDC(CDC* dc);

  // State.
  BOOL ShowWindow(int cmd);
  BOOL IsWindowVisible() const;           // this window and every ancestor
  BOOL EnableWindow(BOOL enable = TRUE);  // answers whether it was disabled
  BOOL IsWindowEnabled() const;
  DWORD GetStyle() const { return m_style; }
  DWORD GetExStyle() const { return m_exStyle; }
  BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
  BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
  int GetDlgCtrlID() const { return static_cast<int>(m_id); }
  int SetDlgCtrlID(int id);
  void SetWindowText(const char* text);
  void GetWindowText(CString& text) const;
  int GetWindowText(char* buf, int max) const;
  int GetWindowTextLength() const;
  void SetFont(CFont* font, BOOL redraw = TRUE) {
    m_pFont = font;
    (void)redraw;
  }
  CFont* GetFont() const { return m_pFont; }

  // Tree and z-order (the first child is the top one).
  CWnd* GetParent() const;
  CWnd* SetParent(CWnd* parent);
  CWnd* GetOwner() const;
  void SetOwner(CWnd* owner) { m_pOwner = owner; }
  CWnd* GetTopLevelParent() const;
  CFrameWnd* GetParentFrame() const;
  CWnd* GetWindow(UINT relation) const;
  CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
  CWnd* GetTopWindow() const { return GetWindow(GW_CHILD); }
  CWnd* GetDlgItem(int id) const;
  BOOL IsChild(const CWnd* wnd) const;  // any descendant
  std::vector<CWnd*> GetChildren() const;
  void BringWindowToTop();

  // Input.
  CWnd* SetCapture();
  static CWnd* GetCapture();
  CWnd* SetFocus();
  static CWnd* GetFocus();
  BOOL CreateCaret(HBITMAP bmp);
  void CreateSolidCaret(int width, int height);
  void ShowCaret();
  void HideCaret();
  static void SetCaretPos(POINT p);
  static CPoint GetCaretPos();

  // Dialog-item helpers (used by dialogs and DDX).
  void SetDlgItemText(int id, const char* text);
  int GetDlgItemText(int id, CString& text) const;
  void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
  UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
  void CheckDlgButton(int id, UINT check);
  UINT IsDlgButtonChecked(int id) const;

  // Message boxes go through the modal driver.
  int MessageBox(const char* text, const char* caption = nullptr, UINT type = 0);

  // The menu of a top-level window.
  CMenu* GetMenu() const { return m_pMenu; }
  BOOL SetMenu(CMenu* menu) {
    m_pMenu = menu;
    return TRUE;
  }

  // Window-message handlers; each does the default handling.
  void OnLButtonDown(UINT flags, CPoint pt);
  void OnLButtonUp(UINT flags, CPoint pt);
  void OnLButtonDblClk(UINT flags, CPoint pt);
  void OnRButtonDown(UINT flags, CPoint pt);
  void OnRButtonUp(UINT flags, CPoint pt);
  void OnRButtonDblClk(UINT flags, CPoint pt);
  void OnMButtonDown(UINT flags, CPoint pt);
  void OnMButtonUp(UINT flags, CPoint pt);
  void OnMouseMove(UINT flags, CPoint pt);
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt);
  void OnKeyDown(UINT ch, UINT repeat, UINT flags);
  void OnKeyUp(UINT ch, UINT repeat, UINT flags);
  void OnChar(UINT ch, UINT repeat, UINT flags);
  void OnSysKeyDown(UINT ch, UINT repeat, UINT flags);
  void OnSize(UINT type, int cx, int cy);
  BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
  void OnContextMenu(CWnd* wnd, CPoint pt);
  void OnPaint();
  BOOL OnEraseBkgnd(CDC* dc);
  int OnCreate(LPCREATESTRUCT cs);
  void OnDestroy();
  void OnSetFocus(CWnd* oldWnd);
  void OnKillFocus(CWnd* newWnd);
  void OnCaptureChanged(CWnd* wnd);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  void OnTimer(UINT_PTR id);
  void OnHScroll(UINT code, UINT pos, CScrollBar* bar);
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar);

 public:
  // Control state kept by every window, used by the control classes, dialogs and DDX.
  friend class CComboBox;
  friend class CListBox;
  friend class CButton;
  friend class CEdit;
  friend class CDialog;
  struct ControlState {
    std::string kind;  // the template's control kind ("BUTTON", "CHECKBOX", "RADIO", "EDIT" ...)
    int check = 0;
    std::vector<std::string> items;
    std::vector<DWORD_PTR> itemData;
    int curSel = -1;
    // The selection of a list box that selects several items (one flag per item).
    std::vector<char> itemSelected;
    bool readOnly = false;
    // An edit's selection (EM_SETSEL) and how often its caret was scrolled into view.
    int selStart = 0;
    int selEnd = 0;
    int caretScrolls = 0;
    // A grid control's column set from the template.
    std::vector<ResGridColumn> gridColumns;
  };
  ControlState m_ctl;

 protected:
  static LRESULT AfxWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  DECLARE_MESSAGE_MAP()

 private:
  void ReleaseHandle();
  DWORD m_style = 0;
  DWORD m_exStyle = 0;
  UINT m_id = 0;
  CRect m_rect;  // in the parent's client coordinates (screen for top level)
  std::string m_text;
  CWnd* m_pParent = nullptr;
  CWnd* m_pOwner = nullptr;
  std::vector<CWnd*> m_children;  // z-order, top first
  CMenu* m_pMenu = nullptr;
  CFont* m_pFont = nullptr;
  int m_invalidateCount = 0;
  CRect m_invalid;
  bool m_hasInvalid = false;
  const MSG* m_pCurrentMsg = nullptr;
  CDC* m_pDC = nullptr;
};

// Insert-after markers for SetWindowPos.
extern const CWnd wndTop;
extern const CWnd wndBottom;
extern const CWnd wndTopMost;
extern const CWnd wndNoTopMost;
