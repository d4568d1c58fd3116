#pragma once
// The wide-text extent of the UI framework: the size of the first `length` characters of the
// text (all of it for a negative length) in the device context's selected font.
#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class CDC;

namespace i18n {
BOOL ACharGetTextExtentPoint32(HDC dc, const wchar_t* text, int length, SIZE* size);
BOOL ACharGetTextExtentPoint32(CDC* dc, const AString& text, int length, SIZE* size);
}  // namespace i18n
