/*
 * Holds a font as a copied LOGFONTA and marks it present by using the object's own address as the
 * handle. The three ways of creating one meet in CreateFontIndirect, which refuses a second font
 * until DeleteObject has cleared the first.
 */
#include "mfc/gdi/CFont.h"

#include <cstring>

#include "mfc/gdi/CDC.h"
#include "win32/WinRect.h"
#include "win32/WinSystem.h"

IMPLEMENT_DYNAMIC(CFont, CGdiObject)

CFont::~CFont() { DeleteObject(); }

BOOL CFont::CreateFontIndirect(const LOGFONTA* lf) {
  if (m_hObject || !lf) return FALSE;
  m_lf = *lf;
  // The caller's face name may fill the whole array; this cuts it so that it ends.
  m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  m_hObject = this;
  return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                       const char* faceName) {
  LOGFONTA lf{.lfHeight = height,
              .lfWidth = width,
              .lfEscapement = escapement,
              .lfOrientation = orientation,
              .lfWeight = weight,
              .lfItalic = italic,
              .lfUnderline = underline,
              .lfStrikeOut = strikeOut,
              .lfCharSet = charSet,
              .lfOutPrecision = outPrecision,
              .lfClipPrecision = clipPrecision,
              .lfQuality = quality,
              .lfPitchAndFamily = pitchAndFamily};
  if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize10, const char* faceName, CDC* dc) {
  LOGFONTA lf{};
  const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : GetDeviceCaps(nullptr, LOGPIXELSY);
  // 720 is 72 points per inch times ten: 100 (10 points) at 96 dpi gives 13.33, which ends as -13.
  lf.lfHeight = -MulDiv(pointSize10, dpi, 720);
  lf.lfWeight = 400;
  if (faceName) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONTA* lf) const {
  if (!m_hObject || !lf) return 0;
  *lf = m_lf;
  return static_cast<int>(sizeof(LOGFONTA));
}

// Replaces the base version, whose ::DeleteObject call is not meant for a handle that is this
// object's address.
BOOL CFont::DeleteObject() {
  if (!m_hObject) return FALSE;
  m_hObject = nullptr;
  m_lf = LOGFONTA{};
  return TRUE;
}
