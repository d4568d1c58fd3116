/*
 * Puts int-based indexes, C string conversions and in-place editing in front of a single
 * std::string. A null character pointer counts as empty text in construction, assignment and
 * comparison. Many editing methods return the object itself for chaining, while the extracting
 * ones return new strings. Direct writes go through GetBuffer, and ReleaseBuffer then sets the
 * length again.
 */
#pragma once
// The narrow MFC string (the module is built with narrow TCHAR). Text is UTF-8; the wide
// constructor and conversion go through UTF-8.
#include <compare>
#include <string>
#include <string_view>

#include "win32/WinTypes.h"

class CString {
 public:
  CString() = default;
  CString(const char* s) : m_s(s ? s : "") {}
  // Copies exactly len bytes without looking for a NUL, so s must hold that many and len must not
  // be negative.
  CString(const char* s, int len) : m_s(s ? std::string(s, static_cast<std::size_t>(len)) : "") {}
  CString(const std::string& s) : m_s(s) {}
  CString(std::string_view s) : m_s(s) {}
  CString(char c, int repeat = 1) : m_s(static_cast<std::size_t>(repeat > 0 ? repeat : 0), c) {}
  CString(const wchar_t* s);  // UTF-8 conversion
  // Only a pointer is passed on, so the text ends at the first NUL.
  CString(const std::wstring& s) : CString(s.c_str()) {}

  // The pointer belongs to this object and holds only until the string is changed or destroyed.
  operator const char*() const { return m_s.c_str(); }
  const char* GetString() const { return m_s.c_str(); }
  const std::string& str() const { return m_s; }
  std::wstring ToWide() const;

  int GetLength() const { return static_cast<int>(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  // at() throws std::out_of_range for an index equal to the length, and for a negative one, which
  // becomes a huge size.
  char GetAt(int i) const { return m_s.at(static_cast<std::size_t>(i)); }
  void SetAt(int i, char c) { m_s.at(static_cast<std::size_t>(i)) = c; }
  char operator[](int i) const { return GetAt(i); }

  CString& operator=(const char* s) {
    m_s = s ? s : "";
    return *this;
  }
  CString& operator=(const wchar_t* s) { return *this = CString(s); }
  CString& operator+=(const CString& s) {
    m_s += s.m_s;
    return *this;
  }
  CString& operator+=(const char* s) {
    // std::string may not be given a null pointer, so null adds nothing.
    if (s) m_s += s;
    return *this;
  }
  CString& operator+=(char c) {
    m_s += c;
    return *this;
  }
  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  // The pointer becomes a CString first, which makes null count as empty text here and in the
  // mirrored form below.
  friend CString operator+(const CString& a, const char* b) { return a + CString(b); }
  friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
  friend CString operator+(const CString& a, char c) { return CString(a.m_s + c); }
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
  // Orders by unsigned byte values without folding case, so "Z" comes before "a". The operators <,
  // <=, > and >= follow from it.
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
    return a.m_s <=> b.m_s;
  }

  int Compare(const char* s) const;        // <0, 0, >0
  int CompareNoCase(const char* s) const;  // ASCII case folding
  int Find(char c, int start = 0) const;   // -1 when absent
  int Find(const char* s, int start = 0) const;
  int ReverseFind(char c) const;
  int FindOneOf(const char* chars) const;
  CString Left(int n) const;
  CString Right(int n) const;
  CString Mid(int first) const;
  CString Mid(int first, int n) const;
  CString SpanIncluding(const char* chars) const;
  CString SpanExcluding(const char* chars) const;
  CString Tokenize(const char* delims, int& start) const;  // start becomes -1 at the end
  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  CString& Trim();
  CString& TrimLeft();
  CString& TrimRight();
  CString& Trim(char c);
  CString& TrimLeft(const char* chars);
  CString& TrimRight(const char* chars);
  int Replace(const char* from, const char* to);  // answers the number replaced
  int Replace(char from, char to);
  int Remove(char c);
  int Insert(int index, const char* s);
  int Delete(int index, int count = 1);

  // printf with narrow %s; in the C locale.
  void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // The attribute counts the hidden this as argument 1, so fmt is 2 and the checked values begin
  // at 3.
  void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
  // From the current resource module's string table; false (and empty) when absent.
  bool LoadString(UINT id);

  // Points into m_s: write only within the current length, and call ReleaseBuffer before using the
  // string again.
  char* GetBuffer(int minLength = 0);
  void ReleaseBuffer(int newLength = -1);  // -1: up to the first NUL
  char* GetBufferSetLength(int length);

 private:
  // May hold embedded NULs; GetLength() counts them, but readers of the C string stop at the
  // first.
  std::string m_s;
};

using CStringA = CString;
