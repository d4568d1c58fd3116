#pragma once
// Pieces of the text form of the data-dump records: quoted texts (with \" \\ \n escapes),
// lists of texts, numbers in the C locale, colours as 0x00BBGGRR.
#include <vector>

#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

namespace datadump_text {

AString Quote(const AString& text);
AString List(const std::vector<AString>& texts);
AString Num(double v);
AString Int(long v);
AString Color(COLORREF c);
AString Bool(bool b);

}  // namespace datadump_text
