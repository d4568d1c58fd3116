/*
 * Resolves device-context handles to their CDC and forwards the calls there. GetDC and ReleaseDC
 * work as a pair: a desktop context is a new heap object per call that the release deletes, while
 * another window's context comes from its CWnd and goes back to it.
 */
#include "mfc/gdi/GdiFunctions.h"

#include <string>

#include "mfc/gdi/CDC.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinWindow.h"

namespace {

// A screen DC that GetDC hands out for the desktop.
class ScreenDC : public CDC {
 public:
  ScreenDC() { UseOwnHandle(); }
};

}  // namespace

HWND GetDesktopWindow() {
  // Created on the first call and then reused, so comparing against it identifies the desktop.
  static HWND desktop = CreateWindowHandle(nullptr, nullptr);
  return desktop;
}

HDC GetDC(HWND hwnd) {
  if (hwnd == GetDesktopWindow()) return (new ScreenDC)->m_hDC;
  CWnd* w = CWnd::FromHandle(hwnd);
  CDC* dc = w ? w->GetDC() : nullptr;
  return dc ? dc->m_hDC : nullptr;
}

int ReleaseDC(HWND hwnd, HDC dc) {
  CDC* d = CDC::FromHandle(dc);
  if (!d) return 0;
  if (hwnd == GetDesktopWindow()) {
    // The cast keeps a window's own context from being deleted when it is released against the
    // desktop handle.
    if (!dynamic_cast<ScreenDC*>(d)) return 0;
    delete d;
    return 1;
  }
  CWnd* w = CWnd::FromHandle(hwnd);
  return w ? w->ReleaseDC(d) : 0;
}

int DrawTextW(HDC dc, const wchar_t* text, int count, RECT* rect, UINT format) {
  CDC* d = CDC::FromHandle(dc);
  return d ? d->DrawTextW(text, count, rect, format) : 0;
}

int DrawTextA(HDC dc, const char* text, int count, RECT* rect, UINT format) {
  CDC* d = CDC::FromHandle(dc);
  if (!d || !text) return 0;
  // A negative count means that the text runs to its terminating null.
  const CString s = count < 0 ? CString(text) : CString(text, count);
  return d->DrawText(s, rect, format);
}

BOOL GetTextMetricsA(HDC dc, TEXTMETRICA* tm) {
  CDC* d = CDC::FromHandle(dc);
  return d ? d->GetTextMetrics(tm) : FALSE;
}

BOOL GetTextExtentPoint32W(HDC dc, const wchar_t* text, int count, SIZE* size) {
  CDC* d = CDC::FromHandle(dc);
  if (!d || !text || !size) return FALSE;
  *size = d->GetTextExtentW(count < 0 ? std::wstring(text)
                                      : std::wstring(text, static_cast<std::size_t>(count)));
  return TRUE;
}
