/*
 * Turns single values into the text pieces that the records' ToText methods join.
 */
#include "kxpost/datadump/DataDumpText.h"

namespace datadump_text {

AString Quote(const AString& text) {
  AString out(L"\"");
  for (wchar_t c : text.str()) {
    // The text a"b comes out as "a\"b".
    if (c == L'"' || c == L'\\') out += L'\\';
    if (c == L'\n') {
      out += L"\\n";
      continue;
    }
    out += c;
  }
  out += L'"';
  return out;
}

AString List(const std::vector<AString>& texts) {
  AString out(L"[");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i) out += L", ";
    out += Quote(texts[i]);
  }
  out += L']';
  return out;
}

// Fifteen significant digits drop rounding noise: 0.1 + 0.2 prints as 0.3.
AString Num(double v) { return AString::Format(L"%.15g", v); }
AString Int(long v) { return AString::Format(L"%ld", v); }
// Padded to eight hex digits: RGB(255, 0, 0) gives 0x000000FF.
AString Color(COLORREF c) { return AString::Format(L"0x%08X", static_cast<unsigned>(c)); }
AString Bool(bool b) { return b ? AString(L"1") : AString(L"0"); }

}  // namespace datadump_text
