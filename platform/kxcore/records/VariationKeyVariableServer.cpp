/*
 * Reads a key in one pass from left to right: skip separators, take a name up to '=', take a
 * quoted or bare value, then try to split a number off it. Variables gather in a local list that
 * reaches m_vars only at the end of the text, so each early return leaves none.
 */
#include "kxcore/records/VariationKeyVariableServer.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsSeparator(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L',' || c == L';';
}

// Reads a leading C-locale number from text; the rest must be a unit text without blanks.
bool SplitNumber(const AString& text, double& number, AString& unit) {
  const std::string narrow = text.ToUtf8();
  const char* begin = narrow.data();
  const char* end = begin + narrow.size();
  const char* p = begin;
  if (p != end && *p == '+') ++p;  // from_chars takes no plus sign
  // Without this test "+-5" would pass, since from_chars takes a minus sign itself.
  if (p == end || (p != begin && *p == '-')) return false;
  const auto res = std::from_chars(p, end, number, std::chars_format::general);
  // from_chars also reads "inf" and "nan", which stay text here. On a false result number and unit
  // may already be written, so only isNumber tells whether they count.
  if (res.ec != std::errc() || !std::isfinite(number)) return false;
  unit = AString::FromUtf8(std::string_view(res.ptr, static_cast<std::size_t>(end - res.ptr)));
  for (wchar_t c : unit.str())
    if (c == L' ' || c == L'\t') return false;
  return true;
}

}  // namespace

VariationKeyVariableServer::VariationKeyVariableServer(const AString& key) {
  const std::wstring& s = key.str();
  VariableValues vars;
  std::size_t i = 0;
  for (;;) {
    while (i < s.size() && IsSeparator(s[i])) ++i;
    if (i >= s.size()) break;
    const std::size_t nameStart = i;
    while (i < s.size() && s[i] != L'=' && !IsSeparator(s[i]) && s[i] != L'\'') ++i;
    // Blanks before '=' end the name, so "a =1" is refused.
    if (i >= s.size() || s[i] != L'=' || i == nameStart) return;  // not an assignment
    VariableValues::Variable v;
    v.name = AString(s.substr(nameStart, i - nameStart));
    ++i;  // '='
    if (i < s.size() && s[i] == L'\'') {
      const std::size_t close = s.find(L'\'', i + 1);
      if (close == std::wstring::npos) return;  // unterminated quote
      v.text = AString(s.substr(i + 1, close - i - 1));
      i = close + 1;
      // A closing quote must end the value: 'x'y is refused.
      if (i < s.size() && !IsSeparator(s[i])) return;
    } else {
      const std::size_t valueStart = i;
      while (i < s.size() && !IsSeparator(s[i])) {
        if (s[i] == L'=' || s[i] == L'\'') return;
        ++i;
      }
      v.text = AString(s.substr(valueStart, i - valueStart));
    }
    // Refuses both a= and a=''.
    if (v.text.empty()) return;
    v.isNumber = SplitNumber(v.text, v.number, v.unitText);
    vars.Add(v);
  }
  m_vars = vars;
}
