#include "mfc/gdi/CBrush.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::~CBrush() { DeleteObject(); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  if (m_hObject) return FALSE;
  m_color = color;
  m_hObject = this;
  return TRUE;
}

BOOL CBrush::DeleteObject() {
  if (!m_hObject) return FALSE;
  m_hObject = nullptr;
  return TRUE;
}
