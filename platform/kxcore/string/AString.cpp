/*
 * Implements the wide string's conversions, comparisons, editing and number tests. Text is held as
 * one wchar_t per code point, and both UTF-8 directions put U+FFFD in place of what cannot be
 * represented. Comparison without case and MakeLower share FoldCase, so they agree on every
 * character. The IsNumber overloads that give a value first run the plain syntax test and convert
 * only text that passed it.
 */
#include "kxcore/string/AString.h"

#include <locale.h>
#include <wctype.h>

#include <charconv>
#include <climits>
#include <cwctype>
#include <ostream>

#include "kxcore/string/NumberText.h"

namespace {

// Unicode simple case mapping from the C library's own tables, through a locale object of
// ours: the process locale ("C" by default, where towlower maps ASCII only) never changes how
// names compare. Only the "C" locale's mapping remains if the C library offers no C.UTF-8.
locale_t CaseLocale() {
  // Created once on first use and kept for the life of the process, as creating a locale for each
  // character would be costly.
  static const locale_t locale = [] {
    locale_t l = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    if (!l) l = newlocale(LC_CTYPE_MASK, "C", static_cast<locale_t>(nullptr));
    return l;
  }();
  return locale;
}

wchar_t FoldCase(wchar_t c) {
  // ASCII is mapped by hand, which is quick and works even when no locale could be created. In
  // that case other characters stay as they are.
  if (c < 0x80) return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
  const locale_t l = CaseLocale();
  return l ? static_cast<wchar_t>(towlower_l(static_cast<wint_t>(c), l)) : c;
}

wchar_t UpperCase(wchar_t c) {
  if (c < 0x80) return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - L'a' + L'A') : c;
  const locale_t l = CaseLocale();
  return l ? static_cast<wchar_t>(towupper_l(static_cast<wint_t>(c), l)) : c;
}

// A fixed set, independent of locale: a no-break space is not trimmed.
bool IsBlank(wchar_t c) {
  return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

// Each trailing byte carries six bits: U+00E9 becomes 0xC3 0xA9. Surrogates and values past
// 0x10FFFF must be replaced by the caller beforehand, as ToUtf8 does.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

AString AString::FromUtf8(std::string_view s) {
  std::wstring out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0;
    int extra = 0;
    // The lead byte's high bits tell how many trailing bytes follow, and the mask keeps its
    // payload bits.
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out += L'\xFFFD';
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out += L'\xFFFD';
      // Only the lead byte is dropped, so the byte that broke the sequence is read again: 0xE2
      // 0x41 gives U+FFFD and then "A".
      ++i;
      continue;
    }
    // Smallest code point for each number of trailing bytes. It refuses overlong forms: 0xC0 0x80
    // decodes to 0, below 0x80. The whole sequence then yields a single U+FFFD.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out += L'\xFFFD';
    } else {
      out += static_cast<wchar_t>(cp);
    }
    i += 1 + extra;
  }
  return AString(std::move(out));
}

std::string AString::ToUtf8() const {
  std::string out;
  out.reserve(m_str.size());
  for (wchar_t w : m_str) {
    char32_t cp = static_cast<char32_t>(w);
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    AppendUtf8(out, cp);
  }
  return out;
}

int AString::Compare(const AString& o) const {
  int r = m_str.compare(o.m_str);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int AString::CompareNoCase(const AString& o) const {
  std::size_t n = std::min(m_str.size(), o.m_str.size());
  for (std::size_t i = 0; i < n; ++i) {
    wchar_t a = FoldCase(m_str[i]);
    wchar_t b = FoldCase(o.m_str[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  // With equal common parts the shorter text orders first.
  if (m_str.size() == o.m_str.size()) return 0;
  return m_str.size() < o.m_str.size() ? -1 : 1;
}

AString& AString::MakeUpper() {
  for (auto& c : m_str) c = UpperCase(c);
  return *this;
}

AString& AString::MakeLower() {
  for (auto& c : m_str) c = FoldCase(c);
  return *this;
}

AString& AString::TrimLeft() {
  std::size_t i = 0;
  while (i < m_str.size() && IsBlank(m_str[i])) ++i;
  m_str.erase(0, i);
  return *this;
}

AString& AString::TrimRight() {
  std::size_t n = m_str.size();
  while (n > 0 && IsBlank(m_str[n - 1])) --n;
  m_str.resize(n);
  return *this;
}

// Trimming the right end first leaves fewer characters to move when the left end is erased.
AString& AString::Trim() { return TrimRight().TrimLeft(); }

AString AString::Left(std::size_t n) const { return AString(m_str.substr(0, n)); }

AString AString::Right(std::size_t n) const {
  if (n >= m_str.size()) return *this;
  return AString(m_str.substr(m_str.size() - n));
}

AString AString::Mid(std::size_t pos, std::size_t n) const {
  // substr throws when the position is past the end, so such a position gives an empty text
  // instead.
  if (pos >= m_str.size()) return AString();
  return AString(m_str.substr(pos, n));
}

long AString::Find(const AString& what, std::size_t from) const {
  auto p = m_str.find(what.m_str, from);
  return p == std::wstring::npos ? -1 : static_cast<long>(p);
}

long AString::Find(wchar_t c, std::size_t from) const {
  auto p = m_str.find(c, from);
  return p == std::wstring::npos ? -1 : static_cast<long>(p);
}

int AString::Replace(const AString& from, const AString& to) {
  // An empty pattern matches at every position, and the loop would not end.
  if (from.empty()) return 0;
  int count = 0;
  std::size_t pos = 0;
  while ((pos = m_str.find(from.m_str, pos)) != std::wstring::npos) {
    m_str.replace(pos, from.size(), to.m_str);
    // Steps over the inserted text, so it is not searched again: replacing "a" by "aa" in "aba"
    // gives "aabaa" and a count of 2.
    pos += to.size();
    ++count;
  }
  return count;
}

void AString::TokenizeString(const AString& delimiters, std::vector<AString>& out,
                             bool keepEmpty) const {
  std::size_t start = 0;
  while (true) {
    std::size_t p = m_str.find_first_of(delimiters.m_str, start);
    std::wstring token =
        m_str.substr(start, p == std::wstring::npos ? std::wstring::npos : p - start);
    // With keepEmpty, "a,,b" gives three tokens, and an empty text gives one empty token. Tokens
    // are added behind those already in out.
    if (keepEmpty || !token.empty()) out.emplace_back(std::move(token));
    if (p == std::wstring::npos) break;
    start = p + 1;
  }
}

bool AString::IsNumber(int base) const {
  std::size_t i = 0, n = m_str.size();
  while (i < n && IsBlank(m_str[i])) ++i;
  while (n > i && IsBlank(m_str[n - 1])) --n;
  if (i < n && (m_str[i] == L'+' || m_str[i] == L'-')) ++i;
  // Blank text or a lone sign is no number.
  if (i >= n) return false;
  auto isDigit = [base](wchar_t c) {
    if (c >= L'0' && c <= L'9') return true;
    if (base == 16) return (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
    return false;
  };
  if (base != 0) {
    for (; i < n; ++i)
      if (!isDigit(m_str[i])) return false;
    return true;
  }
  // Digits may stand on either side of the point: "5." and ".5" pass, "." does not.
  bool digits = false;
  while (i < n && isDigit(m_str[i])) {
    ++i;
    digits = true;
  }
  if (i < n && m_str[i] == L'.') {
    ++i;
    while (i < n && isDigit(m_str[i])) {
      ++i;
      digits = true;
    }
  }
  if (!digits) return false;
  if (i < n && (m_str[i] == L'e' || m_str[i] == L'E')) {
    ++i;
    if (i < n && (m_str[i] == L'+' || m_str[i] == L'-')) ++i;
    bool expDigits = false;
    while (i < n && isDigit(m_str[i])) {
      ++i;
      expDigits = true;
    }
    if (!expDigits) return false;
  }
  return i == n;
}

bool AString::IsNumber(long& value, int base) const {
  // Base 0 would let "1.5" through the syntax test, which the integer conversion below cannot read
  // whole.
  if (base != 16) base = 10;
  if (!IsNumber(base)) return false;
  std::string t = AString(m_str).Trim().ToUtf8();
  std::size_t i = 0;
  bool neg = false;
  // The syntax test guarantees at least one digit, so t is not empty here. The sign is taken off
  // because from_chars accepts none for an unsigned type.
  if (t[i] == '+' || t[i] == '-') neg = t[i++] == '-';
  unsigned long long mag = 0;
  auto r = std::from_chars(t.data() + i, t.data() + t.size(), mag, base);
  if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return false;
  constexpr unsigned long long kMax = static_cast<unsigned long long>(LONG_MAX);
  // The negative range reaches one further than the positive, so LONG_MIN is accepted.
  if (mag > kMax + (neg ? 1 : 0)) return false;
  // Negating while still unsigned avoids signed overflow for LONG_MIN, whose magnitude does not
  // fit a long.
  value = neg ? static_cast<long>(0 - mag) : static_cast<long>(mag);
  return true;
}

bool AString::IsNumber(double& value) const {
  // Text with a trailing unit such as "1.5mm" is refused before any conversion.
  if (!IsNumber(0)) return false;
  return NumberText::FromText(m_str, value);
}

void PrintTo(const AString& s, std::ostream* os) { *os << '"' << s.ToUtf8() << '"'; }

namespace i18n {
AString AStr(std::string_view narrow) { return AString::FromUtf8(narrow); }
std::string CStr(const AString& wide) { return wide.ToUtf8(); }
AString MakeNumberString(long value) { return AString::Format(L"%ld", value); }
}  // namespace i18n
