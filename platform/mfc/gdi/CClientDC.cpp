/*
 * Ties a DC to its window and gives it a handle.
 */
#include "mfc/gdi/CClientDC.h"

#include "mfc/wnd/CWnd.h"

CClientDC::CClientDC(CWnd* wnd) {
  m_pWnd = wnd;
  UseOwnHandle();
}
