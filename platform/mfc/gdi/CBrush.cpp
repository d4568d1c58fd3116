/*
 * Fills the brush record and uses the object's own address as its non-null handle.
 */
#include "mfc/gdi/CBrush.h"

#include "mfc/gdi/CBitmap.h"

IMPLEMENT_DYNAMIC(CBrush, CGdiObject)

CBrush::~CBrush() { DeleteObject(); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  if (m_hObject) return FALSE;
  m_color = color;
  m_hObject = this;
  return TRUE;
}

BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  if (m_hObject || !bitmap || !bitmap->GetSafeHandle()) return FALSE;
  m_pattern = *bitmap;
  m_hObject = this;
  return TRUE;
}

// Does not call the base version, which would hand this object's address to ::DeleteObject.
BOOL CBrush::DeleteObject() {
  if (!m_hObject) return FALSE;
  m_hObject = nullptr;
  m_pattern = nullptr;
  return TRUE;
}
