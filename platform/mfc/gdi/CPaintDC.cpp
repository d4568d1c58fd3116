/*
 * Saves the window's update rectangle before validation would empty it.
 */
#include "mfc/gdi/CPaintDC.h"

#include "mfc/wnd/CWnd.h"

CPaintDC::CPaintDC(CWnd* wnd) {
  m_pWnd = wnd;
  UseOwnHandle();
  if (wnd) {
    wnd->GetUpdateRect(&m_rcPaint);
    wnd->ValidateRect(nullptr);
  }
}
