/*
 * Measures a leading part of a text; the HDC overload trims the raw text and hands it to the CDC
 * overload, which does the measuring.
 */
#include "kxface/gdi/TextExtent.h"

#include <cwchar>

#include "mfc/gdi/CDC.h"

namespace i18n {

BOOL ACharGetTextExtentPoint32(CDC* dc, const AString& text, int length, SIZE* size) {
  if (!dc || !size) return FALSE;
  std::wstring s = text.str();
  // A length beyond the end measures the whole text.
  if (length >= 0 && static_cast<std::size_t>(length) < s.size())
    s.resize(static_cast<std::size_t>(length));
  CSize extent = dc->GetTextExtentW(s);
  size->cx = extent.cx;
  size->cy = extent.cy;
  return TRUE;
}

BOOL ACharGetTextExtentPoint32(HDC dc, const wchar_t* text, int length, SIZE* size) {
  if (!text) return FALSE;
  std::size_t n = std::wcslen(text);
  if (length >= 0 && static_cast<std::size_t>(length) < n) n = static_cast<std::size_t>(length);
  // The text is already cut to n characters, so -1 asks for all of it.
  return ACharGetTextExtentPoint32(CDC::FromHandle(dc), AString(text, n), -1, size);
}

}  // namespace i18n
