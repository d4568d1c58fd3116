/*
 * Keeps a font selected for the object's lifetime; the destructor body deselects it before m_font
 * deletes it.
 */
#include "kxface/gdi/FontContext.h"

#include "mfc/gdi/CDC.h"
#include "mfc/gdi/CFont.h"

FontContext::FontContext(const LOGFONTA& font, CDC* dc) : m_pDC(dc) {
  if (!m_pDC) return;
  m_font = std::make_unique<CFont>();
  m_font->CreateFontIndirect(&font);
  m_pPrevious = m_pDC->SelectObject(m_font.get());
}

FontContext::~FontContext() {
  if (m_pDC) m_pDC->SelectObject(m_pPrevious);
}
