#pragma once
// Puts a font into a device context for the length of a scope and puts the previous one back.
#include <memory>

#include "win32/WinTypes.h"

class CDC;
class CFont;

class FontContext {
 public:
  // A null context does nothing.
  FontContext(const LOGFONTA& font, CDC* dc);
  ~FontContext();
  FontContext(const FontContext&) = delete;
  FontContext& operator=(const FontContext&) = delete;

  CFont* GetFont() const { return m_font.get(); }

 private:
  CDC* m_pDC;
  std::unique_ptr<CFont> m_font;
  CFont* m_pPrevious = nullptr;
};
