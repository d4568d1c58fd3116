/*
 * Marks a pen as created by pointing its handle at the object itself.
 */
#include "mfc/gdi/CPen.h"

IMPLEMENT_DYNAMIC(CPen, CGdiObject)

CPen::~CPen() { DeleteObject(); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  if (m_hObject) return FALSE;
  m_style = style;
  m_width = width;
  m_color = color;
  m_hObject = this;
  return TRUE;
}

BOOL CPen::DeleteObject() {
  if (!m_hObject) return FALSE;
  m_hObject = nullptr;
  return TRUE;
}
