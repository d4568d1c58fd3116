/*
 * Shows lines of text in a popup window beside the cursor. Create comes first, then SetLines or
 * SetText, then Show; the setters only store the lines, and it is Show that measures them anew and
 * resizes the window. Show picks the font, works out the rectangle, moves the window and paints it
 * at once, while OnPaint repeats the same painting when the system asks for it. Measuring and
 * painting share the lines, font and scale, and must agree on the margins.
 */
#include "interaction/PlotTooltip.h"

#include <algorithm>

#include "kxcore/diag/Assert.h"
#include "mfc/app/ModuleState.h"
#include "mfc/gdi/CBrush.h"
#include "mfc/gdi/CDC.h"
#include "mfc/gdi/CPaintDC.h"
#include "win32/WinSystem.h"
#include "win32/WinWindow.h"

IMPLEMENT_DYNAMIC(PlotTooltip, CWnd)

BEGIN_MESSAGE_MAP(PlotTooltip, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {

constexpr int kFontHeightPerScale = 10;
constexpr int kMinFontHeight = 3;
constexpr int kFontWeightNormal = 400;
constexpr BYTE kAnsiCharset = 0;

// The class is registered on the first creation; a failed registration is tried again at the
// next one.
bool EnsureWindowClass() {
  WNDCLASS wc;
  if (GetClassInfo(AfxGetInstanceHandle(), PlotTooltip::kClassName, &wc)) return true;
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_SAVEBITS;
  wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) -> LRESULT {
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->SendMessage(msg, wp, lp) : 0;
  };
  wc.hInstance = AfxGetInstanceHandle();
  // A window class names a system colour by its index plus one, in place of a brush handle.
  wc.hbrBackground = reinterpret_cast<void*>(static_cast<UINT_PTR>(COLOR_WINDOW + 1));
  wc.lpszClassName = PlotTooltip::kClassName;
  return RegisterClass(&wc) != 0;
}

// The distance between the cursor point and the tooltip: four tenths of the cursor height.
int CursorOffset() {
  // Read once and kept for the life of the process. A cursor height of 32 gives 12.8, cut to 12.
  static const int offset = static_cast<int>(0.4 * GetSystemMetrics(SM_CYCURSOR));
  return offset;
}

}  // namespace

PlotTooltip::~PlotTooltip() {
  // The window is destroyed while the object is still a PlotTooltip, before its members and base
  // class go.
  if (GetSafeHwnd()) DestroyWindow();
}

bool PlotTooltip::Create(CWnd* parent) {
  // Kept even if creation fails, since Fit and LayoutAndPaint place the tooltip relative to the
  // parent without needing a window of their own.
  m_pParentWnd = parent;
  if (!EnsureWindowClass()) return false;
  // A popup is a top-level window in screen pixels; the view owns it.
  if (!CreateEx(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_NOPARENTNOTIFY, kClassName, "",
                WS_POPUP | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), nullptr, 0))
    return false;
  SetOwner(parent);
  return true;
}

BOOL PlotTooltip::PreCreateWindow(CREATESTRUCT& cs) {
  cs.style |= WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
  cs.lpszClass = kClassName;
  return TRUE;
}

void PlotTooltip::SetLines(const std::vector<AString>& lines) { m_lines = lines; }

void PlotTooltip::SetText(const AString& text) { m_lines.assign(1, text); }

bool PlotTooltip::Show(CPoint point, double scale) {
  if (m_lines.empty()) {
    if (m_bShown) Hide();
    return false;
  }
  m_scale = scale;
  EnsureFont(scale);
  m_position = point;
  // Set before the layout, because OnPaint draws nothing while the flag is false and showing the
  // window can bring a paint message.
  m_bShown = true;
  LayoutAndPaint(point);
  return true;
}

void PlotTooltip::Hide() {
  if (GetSafeHwnd()) ShowWindow(SW_HIDE);
  m_bShown = false;
}

void PlotTooltip::EnsureFont(double scale) {
  // Rounds to the nearest pixel with a floor of 3: a scale of 1.5 gives 15, and 0.1 gives 1,
  // raised to 3.
  const int height = std::max(kMinFontHeight, static_cast<int>(kFontHeightPerScale * scale + 0.5));
  // Heights are compared, not scales, so 1.0 and 1.04, which both give 10, share a font.
  if (m_pFont && height == m_fontHeight) return;
  auto font = std::make_unique<CFont>();
  // A negative height asks for the height of the characters, without the internal leading of the
  // line.
  font->CreateFont(-height, 0, 0, 0, kFontWeightNormal, 0, 0, 0, kAnsiCharset, 0, 0, 0, 0, "Arial");
  // This frees the previous font. It is not selected in a device context at this point, because
  // MeasureText and Paint put the old font back before they return.
  m_pFont = std::move(font);
  m_fontHeight = height;
  ++m_fontCreations;
}

CSize PlotTooltip::MeasureText(CDC& dc) {
  CFont* old = dc.SelectObject(m_pFont.get());
  CSize size(0, 0);
  for (const AString& line : m_lines) {
    const CSize extent = dc.GetTextExtent(CString(line.ToUtf8()));
    // The block is as wide as its widest line and as high as all lines together.
    size.cx = std::max(size.cx, extent.cx);
    size.cy += extent.cy;
  }
  dc.SelectObject(old);
  return size;
}

CRect PlotTooltip::Fit(const CRect& rect, CPoint point) const {
  CRect client(0, 0, 0, 0);
  if (m_pParentWnd) m_pParentWnd->GetClientRect(&client);
  const int d = CursorOffset();
  // Offsets the rectangle by d and pulls it back at the client's right and bottom edges. In a 400
  // x 300 client with d = 12, an 80 x 20 box for the point (350, 100) lands at 320..400 by
  // 112..132, clear of the point.
  const long right = std::min(rect.right + d, client.Width());
  const long bottom = std::min(rect.bottom + d, client.Height());
  CRect limited(right - rect.Width(), bottom - rect.Height(), right, bottom);
  // Near the bottom right corner the pulled-back box can cover the cursor. For the point (390,
  // 290) it would be 320..400 by 280..300, so the plain offset position is used instead, even
  // though it reaches outside the client area.
  if (!limited.PtInRect(point)) return limited;
  CRect plain = rect;
  plain.OffsetRect(d, d);
  return plain;
}

void PlotTooltip::LayoutAndPaint(CPoint point) {
  if (!KX_ASSERT(m_pFont)) EnsureFont(1.0);
  CDC measure;
  // A context compatible with the screen is enough for measuring, so the size can be computed
  // without a window.
  measure.CreateCompatibleDC(nullptr);
  const CSize text = MeasureText(measure);
  // These margins must match the ones in Paint, or the text would not fit the window. A scale of
  // 1.5 gives 5 pixels at each side and 2 above and below.
  const int mx = static_cast<int>(3 * m_scale + 0.5);
  const int my = static_cast<int>(m_scale + 0.5);
  const CRect rect(point.x, point.y, point.x + text.cx + 2 * mx, point.y + text.cy + 2 * my);
  m_placed = Fit(rect, point);
  // The placement is already stored here, so GetPlacedRect answers even when there is no window.
  if (!GetSafeHwnd()) return;
  // The popup is a top-level window, so the parent's client pixels are converted to screen pixels;
  // m_placed itself stays in client pixels.
  CRect screen = m_placed;
  if (m_pParentWnd) m_pParentWnd->ClientToScreen(&screen);
  // Hidden while it moves, so the old face is not seen at the new size. Showing it again without
  // activation leaves the active window as it was.
  ShowWindow(SW_HIDE);
  SetWindowPos(&wndTopMost, screen.left, screen.top, screen.Width(), screen.Height(),
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  if (CDC* dc = GetDC()) {
    CRect client;
    GetClientRect(&client);
    Paint(*dc, client);
    ReleaseDC(dc);
  }
  // The face has just been painted directly, so the pending update is cancelled to avoid drawing
  // it twice.
  ValidateRect(nullptr);
}

void PlotTooltip::Paint(CDC& dc, const CRect& client) {
  if (!m_pFont) return;
  const int mx = static_cast<int>(3 * m_scale + 0.5);
  const int my = static_cast<int>(m_scale + 0.5);
  // Keeps the text from filling its own background over the face.
  const int savedMode = dc.SetBkMode(TRANSPARENT);
  CBrush background(GetSysColor(COLOR_INFOBK));
  CBrush* oldBrush = dc.SelectObject(&background);
  CFont* oldFont = dc.SelectObject(m_pFont.get());
  dc.Rectangle(&client);
  CRect text = client;
  text.DeflateRect(mx, my);
  const COLORREF oldColor = dc.SetTextColor(GetSysColor(COLOR_INFOTEXT));
  for (const AString& line : m_lines) {
    // DT_NOPREFIX keeps an ampersand in the text visible. The returned height moves the top down
    // for the next line.
    const int height = dc.DrawText(CString(line.ToUtf8()), &text, DT_LEFT | DT_TOP | DT_NOPREFIX);
    text.top += height;
  }
  dc.SetTextColor(oldColor);
  dc.SelectObject(oldFont);
  // The brush must be out of the context before the local object that owns it is destroyed at the
  // end of the method.
  dc.SelectObject(oldBrush);
  dc.SetBkMode(savedMode);
}

void PlotTooltip::OnPaint() {
  // Constructed even when nothing will be drawn, because it validates the update region; without
  // it the system would keep sending paint messages.
  CPaintDC dc(this);
  if (!m_bShown) return;
  CRect client;
  GetClientRect(&client);
  Paint(dc, client);
}
