/*
 * Builds indexed names and checks names against a list fetched afresh from GetAllNames on every
 * query, so nothing is cached between calls.
 */
#include "kxcore/names/VelmarNameServer.h"

#include <climits>
#include <cwctype>

VelmarNameServer::~VelmarNameServer() = default;

namespace {

bool Contains(const std::list<AString>& names, const AString& name) {
  for (const AString& n : names)
    if (n.EqualsNoCase(name)) return true;
  return false;
}

// The index of `name` as base + decimal digits, or -1 when it has no such form. Indices too
// large for a long read as LONG_MAX.
long IndexOf(const AString& name, const AString& base) {
  // The `<=` also rejects the base alone, which has no digits to read.
  if (name.length() <= base.length() || !name.Left(base.length()).EqualsNoCase(base)) return -1;
  long index = 0;
  for (std::size_t i = base.length(); i < name.length(); ++i) {
    wchar_t c = name[i];
    if (c < L'0' || c > L'9') return -1;
    int digit = c - L'0';
    // Tests before multiplying, because signed overflow is undefined. Once the index is LONG_MAX
    // the test holds for each further digit, so it stays there.
    index = index > (LONG_MAX - digit) / 10 ? LONG_MAX : index * 10 + digit;
  }
  return index;
}

AString Indexed(const AString& base, long index) { return base + AString::Format(L"%ld", index); }

}  // namespace

AString VelmarNameServer::GetUniqueName(const AString& base, int uniqueIndexMode) const {
  std::list<AString> names;
  GetAllNames(names);
  if (uniqueIndexMode == 0) {
    long highest = 0;
    // Leading zeros count by value: "m02" reads as 2, so the next name is "m3".
    for (const AString& n : names) {
      long index = IndexOf(n, base);
      if (index > highest) highest = index;
    }
    // The result is at most LONG_MAX - 1, which keeps it apart from the value that too large
    // indices read as.
    if (highest < LONG_MAX - 1) return Indexed(base, highest + 1);
    // Numbering exhausted: fall back to the first free index.
  }
  // Ends because the list is finite: with MX1 and MX3 in use, the second pass answers MX2.
  for (long index = 1;; ++index) {
    AString candidate = Indexed(base, index);
    if (!Contains(names, candidate)) return candidate;
  }
}

bool VelmarNameServer::IsNameUnique(const AString& name) const {
  std::list<AString> names;
  GetAllNames(names);
  return !Contains(names, name);
}

bool VelmarNameServer::IsNameValid(const AString& name, AString& reason) const {
  if (name.empty()) {
    reason = L"The name is empty.";
    return false;
  }
  // The empty name has already returned, so both name[0] and length() - 1 are valid here.
  if (std::iswspace(static_cast<wint_t>(name[0])) ||
      std::iswspace(static_cast<wint_t>(name[name.length() - 1]))) {
    reason = L"The name begins or ends with a blank.";
    return false;
  }
  for (wchar_t c : name.str()) {
    if (std::iswcntrl(static_cast<wint_t>(c)) || c < 0x20) {
      reason = L"The name contains a control character.";
      return false;
    }
    if (c == L':') {
      reason = L"The name contains the character ':'.";
      return false;
    }
  }
  return true;
}
