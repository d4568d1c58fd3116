#pragma once
#include "mfc/gdi/CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject {
  DECLARE_DYNAMIC(CBrush)

 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  ~CBrush() override;
  BOOL CreateSolidBrush(COLORREF color);
  // A brush that repeats the bitmap (kept by handle: the bitmap must outlive the brush).
  BOOL CreatePatternBrush(CBitmap* bitmap);
  BOOL DeleteObject() override;
  COLORREF m_color = 0;
  HBITMAP m_pattern = nullptr;
};
