/*
 * Declares a pen whose style, width and colour outlast DeleteObject, which resets only the handle.
 */
#pragma once
#include "mfc/gdi/CGdiObject.h"

class CPen : public CGdiObject {
  DECLARE_DYNAMIC(CPen)

 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  ~CPen() override;
  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL DeleteObject() override;
  int m_style = 0;
  int m_width = 0;
  COLORREF m_color = 0;
};
