#pragma once
#include "mfc/gdi/CDC.h"

// The DC of a WM_PAINT handler; it validates the window's invalid area.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  CRect m_rcPaint;  // the area that was invalid
};
