#pragma once
#include "mfc/gdi/CDC.h"

// The DC of a window's client area for the length of a measurement or a drawing.
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
};
