/*
 * Turns decimal names into numbers, checking each character first because wcstol alone would
 * accept leading spaces, a plus sign or trailing text.
 */
#include "digitaldata/EnumSchemeNames.h"

#include <cerrno>
#include <cwchar>
#include <cwctype>

bool ParseDecimalName(const AString& text, long& value) {
  const std::wstring& s = text.str();
  std::size_t i = (!s.empty() && s[0] == L'-') ? 1 : 0;
  if (i == s.size()) return false;
  for (std::size_t j = i; j < s.size(); ++j) {
    if (s[j] < L'0' || s[j] > L'9') return false;
  }
  // Overflow shows only in errno, so it is cleared before the call.
  errno = 0;
  long v = std::wcstol(s.c_str(), nullptr, 10);
  if (errno == ERANGE) return false;
  value = v;
  return true;
}
