/*
 * Writes variables back as key text in list order. The caller's number format is checked first,
 * because it goes to a printf-style call with exactly one double. Each value then comes from the
 * value map, the variable's text, or its number plus unit, in that order of precedence.
 */
#include "kxcore/records/VariableValues.h"

#include "kxcore/diag/Assert.h"

namespace {

// True when fmt holds exactly one conversion and it is a floating one (%%-escapes allowed).
bool IsSingleFloatFormat(const std::wstring& fmt) {
  int conversions = 0;
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] != L'%') continue;
    // An escaped percent sign prints itself and takes no argument. In "%%%-8.3lf" the first two
    // characters are skipped here and the rest counts as one conversion.
    if (++i < fmt.size() && fmt[i] == L'%') continue;
    while (i < fmt.size() &&
           (fmt[i] == L'-' || fmt[i] == L'+' || fmt[i] == L' ' || fmt[i] == L'#' || fmt[i] == L'0'))
      ++i;
    while (i < fmt.size() && fmt[i] >= L'0' && fmt[i] <= L'9') ++i;
    if (i < fmt.size() && fmt[i] == L'.') {
      ++i;
      while (i < fmt.size() && fmt[i] >= L'0' && fmt[i] <= L'9') ++i;
    }
    if (i < fmt.size() && fmt[i] == L'l') ++i;
    if (i >= fmt.size()) return false;
    switch (fmt[i]) {
      case L'e':
      case L'E':
      case L'f':
      case L'F':
      case L'g':
      case L'G':
        ++conversions;
        break;
      default:
        // Other letters, and a * width, would read an argument that is not passed.
        return false;
    }
  }
  return conversions == 1;
}

// Texts holding separators are quoted so the key still reads back as the same variables.
AString QuotedIfNeeded(const AString& text) {
  for (wchar_t c : text.str())
    if (c == L' ' || c == L'\t' || c == L',' || c == L';' || c == L'=')
      return AString(L"'") + text + L"'";
  return text;
}

}  // namespace

AString VariableValues::BuildVariationKey(const VariableValues& vars, const AString& numberFormat,
                                          const std::map<AString, AString>* valueMap,
                                          const std::map<AString, AString>* unitMap) {
  const bool formatOk = KX_ASSERT(IsSingleFloatFormat(numberFormat.str()));
  const AString fmt = formatOk ? numberFormat : AString(L"%.10G");
  AString key;
  for (const Variable& v : vars) {
    if (!key.empty()) key += L' ';
    key += v.name;
    key += L'=';
    if (valueMap) {
      auto it = valueMap->find(v.name);
      // A mapped value goes in as it stands, without quoting, number format or unit.
      if (it != valueMap->end()) {
        key += it->second;
        continue;
      }
    }
    if (!v.isNumber) {
      key += QuotedIfNeeded(v.text);
      continue;
    }
    key += AString::Format(fmt.c_str(), v.number);
    const AString* unit = &v.unitText;
    if (unitMap) {
      auto it = unitMap->find(v.name);
      // An entry replaces the unit even when its text is empty, and without an entry the
      // variable's own unit stays.
      if (it != unitMap->end()) unit = &it->second;
    }
    key += *unit;
  }
  return key;
}
