// Placeholder: replaced by the locale-independent formatter.
#include "kxcore/string/AString.h"

#include <cwchar>

AString AString::FormatV(const wchar_t* fmt, va_list args) {
  wchar_t buf[4096];
  int n = std::vswprintf(buf, 4096, fmt, args);
  return n < 0 ? AString() : AString(buf, static_cast<std::size_t>(n));
}

AString AString::Format(const wchar_t* fmt, ...) {
  va_list a;
  va_start(a, fmt);
  AString r = FormatV(fmt, a);
  va_end(a);
  return r;
}
