#pragma once
#include "mfc/gdi/CGdiObject.h"
#include "win32/WinTypes.h"

class CDC;

// A font is its LOGFONTA; measuring belongs to the device context.
class CFont : public CGdiObject {
  DECLARE_DYNAMIC(CFont)

 public:
  CFont() = default;
  ~CFont() override;
  BOOL CreateFontIndirect(const LOGFONTA* lf);
  // The record's fields one by one; a negative height is the character height in pixels.
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* faceName);
  // height in tenths of a point, converted with the DC's (or the screen's) LOGPIXELSY.
  BOOL CreatePointFont(int pointSize10, const char* faceName, CDC* dc = nullptr);
  int GetLogFont(LOGFONTA* lf) const;  // answers sizeof(LOGFONTA), 0 without a font
  const LOGFONTA* GetLogFontPtr() const { return m_hObject ? &m_lf : nullptr; }
  BOOL DeleteObject() override;

 private:
  LOGFONTA m_lf{};
};
