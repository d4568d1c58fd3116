#pragma once
// The host's wide string. Every name, key, label and message text is an AString. It wraps a
// std::wstring; narrow text (files, fonts, the terminal) is UTF-8.
#include <compare>
#include <cstdarg>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class AString {
 public:
  AString() = default;
  AString(const wchar_t* s) : m_str(s ? s : L"") {}
  AString(const wchar_t* s, std::size_t n) : m_str(s, n) {}
  AString(std::wstring s) : m_str(std::move(s)) {}
  AString(std::wstring_view s) : m_str(s) {}
  AString(std::size_t n, wchar_t c) : m_str(n, c) {}

  // Narrow (UTF-8) conversions. Invalid UTF-8 bytes become U+FFFD.
  static AString FromUtf8(std::string_view utf8);
  std::string ToUtf8() const;

  // The host's wide printf: %s takes a wide string, %hs a narrow one; C locale, two-digit
  // exponents whatever the process locale says. An AString or std::wstring argument is passed
  // as its text (so Format(L"%s", name) is safe); other class types do not compile.
  template <typename... Args>
  static AString Format(const wchar_t* fmt, const Args&... args) {
    return FormatArgs(fmt, FormatArg(args)...);
  }
  static AString FormatV(const wchar_t* fmt, va_list args);

  const std::wstring& str() const { return m_str; }
  std::wstring& str() { return m_str; }
  const wchar_t* c_str() const { return m_str.c_str(); }
  operator const wchar_t*() const { return m_str.c_str(); }
  std::size_t length() const { return m_str.length(); }
  std::size_t size() const { return m_str.size(); }
  bool empty() const { return m_str.empty(); }
  bool IsEmpty() const { return m_str.empty(); }
  void clear() { m_str.clear(); }
  wchar_t operator[](std::size_t i) const { return m_str[i]; }
  wchar_t& operator[](std::size_t i) { return m_str[i]; }

  AString& operator+=(const AString& o) {
    m_str += o.m_str;
    return *this;
  }
  AString& operator+=(const wchar_t* o) {
    m_str += o;
    return *this;
  }
  AString& operator+=(wchar_t c) {
    m_str += c;
    return *this;
  }
  friend AString operator+(AString a, const AString& b) {
    a += b;
    return a;
  }
  friend AString operator+(AString a, const wchar_t* b) {
    a += b;
    return a;
  }
  friend AString operator+(const wchar_t* a, const AString& b) { return AString(a) += b; }

  friend bool operator==(const AString& a, const AString& b) { return a.m_str == b.m_str; }
  friend bool operator==(const AString& a, const wchar_t* b) { return a.m_str == b; }
  friend auto operator<=>(const AString& a, const AString& b) { return a.m_str <=> b.m_str; }

  // Comparisons: <0, 0, >0. The case-insensitive forms fold each character to its Unicode
  // simple lower case (so U+0130 and "i" match, U+0131 and "i" do not), whatever the process
  // locale; MakeUpper and MakeLower map the same way.
  int Compare(const AString& o) const;
  int CompareNoCase(const AString& o) const;
  bool EqualsNoCase(const AString& o) const { return CompareNoCase(o) == 0; }

  AString& MakeUpper();
  AString& MakeLower();
  AString& Trim();  // both ends: space, tab, CR, LF, VT, FF
  AString& TrimLeft();
  AString& TrimRight();

  AString Left(std::size_t n) const;
  AString Right(std::size_t n) const;
  AString Mid(std::size_t pos, std::size_t n = std::wstring::npos) const;
  long Find(const AString& what, std::size_t from = 0) const;  // -1 when absent
  long Find(wchar_t c, std::size_t from = 0) const;
  int Replace(const AString& from, const AString& to);  // answers the count replaced

  // Splits at any of the delimiter characters and appends the tokens to out. With keepEmpty
  // false, empty tokens are dropped.
  void TokenizeString(const AString& delimiters, std::vector<AString>& out,
                      bool keepEmpty = false) const;

  // True when the whole text (leading and trailing blanks allowed) is an integer in the base
  // (10 or 16), or, for base 0, any decimal number including a fraction and exponent.
  bool IsNumber(int base = 10) const;
  // The same test, giving the number read. An integer that does not fit a long is refused.
  bool IsNumber(long& value, int base = 10) const;
  // A decimal number (fraction and exponent allowed), read in the C locale.
  bool IsNumber(double& value) const;

 private:
  static AString FormatArgs(const wchar_t* fmt, ...);
  static const wchar_t* FormatArg(const AString& s) { return s.c_str(); }
  static const wchar_t* FormatArg(const std::wstring& s) { return s.c_str(); }
  static const char* FormatArg(const std::string& s) { return s.c_str(); }
  template <typename T>
  static std::decay_t<const T> FormatArg(const T& v) {
    using D = std::decay_t<const T>;
    static_assert(std::is_arithmetic_v<D> || std::is_enum_v<D> || std::is_pointer_v<D> ||
                      std::is_null_pointer_v<D>,
                  "AString::Format takes numbers, enums, pointers and strings");
    return v;
  }

  std::wstring m_str;
};

// Test output: the text as quoted UTF-8 (GoogleTest finds it by argument-dependent lookup).
void PrintTo(const AString& s, std::ostream* os);

// Hash and case-insensitive ordering for maps keyed by names.
struct AStringLessNoCase {
  bool operator()(const AString& a, const AString& b) const { return a.CompareNoCase(b) < 0; }
};

namespace i18n {
// Narrow/wide bridges. The narrow side is UTF-8; nothing converts to an ANSI code page.
AString AStr(std::string_view narrow);
std::string CStr(const AString& wide);
// Decimal text of an integer ("45100", "-3").
AString MakeNumberString(long value);
}  // namespace i18n

template <>
struct std::hash<AString> {
  std::size_t operator()(const AString& s) const noexcept {
    return std::hash<std::wstring>()(s.str());
  }
};
