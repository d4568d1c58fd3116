#pragma once
#include "mfc/gdi/CGdiObject.h"

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  ~CBrush() override;
  BOOL CreateSolidBrush(COLORREF color);
  BOOL DeleteObject() override;
  COLORREF m_color = 0;
};
