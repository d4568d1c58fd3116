/*
 * Implements the string operations over one std::string of UTF-8 bytes. Positions and lengths
 * count bytes, so a character outside ASCII takes up several. Searches turn npos into -1, and the
 * extracting methods clamp their arguments to the text instead of failing. Formatting runs through
 * a wide formatter and comes back as UTF-8, while LoadString copies its text from a resource
 * module.
 */
#include "mfc/core/CString.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "kxcore/string/AString.h"
#include "mfc/app/ModuleState.h"
#include "win32/WinResource.h"

namespace {

// Narrow printf through the one locale-independent formatter: %s and %c take narrow text
// here, so they become the formatter's narrow forms (%hs, %hc) unless a length says otherwise.
// The text between conversions is UTF-8, as CString stores text: it is decoded, not widened
// byte by byte.
std::string VFormat(const char* fmt, va_list args) {
  if (!fmt) return {};
  std::wstring wide;
  for (const char* p = fmt; *p; ++p) {
    if (*p != '%') {
      // The literal run up to the next % is decoded in one piece, so that no multi-byte character
      // is split.
      const char* end = std::strchr(p, '%');
      if (!end) end = p + std::strlen(p);
      wide += AString::FromUtf8(std::string_view(p, static_cast<std::size_t>(end - p))).str();
      // The ++p of the loop then lands on the % or on the final NUL.
      p = end - 1;
      continue;
    }
    wide += L'%';
    if (p[1] == '%') {
      wide += L'%';
      ++p;
      continue;
    }
    const char* q = p + 1;
    while (*q && std::strchr("-+ #0123456789.*", *q)) wide += static_cast<wchar_t>(*q++);
    bool hasLength = false;
    // The test of *q is needed because strchr also finds the terminating NUL, which would let the
    // scan run past the end.
    while (*q && std::strchr("hlLwIjzt", *q)) {
      hasLength = true;
      wide += static_cast<wchar_t>(*q++);
    }
    // %s becomes %hs and %-5c becomes %-5hc, while %ls stays as it is and needs a wide argument.
    if (!hasLength && (*q == 's' || *q == 'c')) wide += L'h';
    // A format that ends inside a conversion must stop here; with p on the NUL, the ++p of the
    // loop would step beyond the text.
    if (!*q) break;
    wide += static_cast<wchar_t>(*q);
    p = q;
  }
  return AString::FormatV(wide.c_str(), args).ToUtf8();
}

// tolower is defined only for EOF and unsigned char values, so a byte that is negative as a char
// has to be cast first.
int Fold(int c) { return std::tolower(static_cast<unsigned char>(c)); }

}  // namespace

CString::CString(const wchar_t* s) {
  if (s) m_s = AString(s).ToUtf8();
}

std::wstring CString::ToWide() const { return AString::FromUtf8(m_s).str(); }

int CString::Compare(const char* s) const {
  // strcmp stops at the first NUL, whereas operator== compares the whole stored text.
  const int r = std::strcmp(m_s.c_str(), s ? s : "");
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

int CString::CompareNoCase(const char* s) const {
  const char* a = m_s.c_str();
  const char* b = s ? s : "";
  for (;; ++a, ++b) {
    const int ca = Fold(*a), cb = Fold(*b);
    // The shorter text meets its NUL first, and 0 sorts before every other byte: "AB" against
    // "abc" gives -1.
    if (ca != cb) return ca < cb ? -1 : 1;
    if (!ca) return 0;
  }
}

int CString::Find(char c, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const auto p = m_s.find(c, static_cast<std::size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::Find(const char* s, int start) const {
  // A start equal to the length is allowed; an empty s is found there.
  if (!s || start < 0 || start > GetLength()) return -1;
  const auto p = m_s.find(s, static_cast<std::size_t>(start));
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::ReverseFind(char c) const {
  const auto p = m_s.rfind(c);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

int CString::FindOneOf(const char* chars) const {
  if (!chars) return -1;
  const auto p = m_s.find_first_of(chars);
  return p == std::string::npos ? -1 : static_cast<int>(p);
}

CString CString::Left(int n) const {
  // Left(-3) is empty and Left(99) of a shorter text is all of it.
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(0, static_cast<std::size_t>(n)));
}

CString CString::Right(int n) const {
  n = std::clamp(n, 0, GetLength());
  return CString(m_s.substr(static_cast<std::size_t>(GetLength() - n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int n) const {
  // first is clamped before n because the limit of n depends on it: Mid(3, 10) of "abcde" becomes
  // Mid(3, 2), "de".
  first = std::clamp(first, 0, GetLength());
  n = std::clamp(n, 0, GetLength() - first);
  return CString(m_s.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(n)));
}

CString CString::SpanIncluding(const char* chars) const {
  const auto p = m_s.find_first_not_of(chars ? chars : "");
  // npos means that every character is in the set, so the whole text is the span. With an empty or
  // null set the first character already ends it.
  return p == std::string::npos ? *this : Left(static_cast<int>(p));
}

CString CString::SpanExcluding(const char* chars) const {
  const auto p = m_s.find_first_of(chars ? chars : "");
  // Here an empty or null set never matches, and the whole text is returned.
  return p == std::string::npos ? *this : Left(static_cast<int>(p));
}

// start carries the position from call to call, and runs of delimiters give no empty tokens. For
// "a,,b" and "," starting at 0 the calls give "a" (start 2), "b" (start 4), then an empty string
// with start -1. The last token thus leaves start at the length, and only the call after it
// reports the end.
CString CString::Tokenize(const char* delims, int& start) const {
  if (start < 0) return CString();
  const std::string d = delims ? delims : "";
  const auto b = m_s.find_first_not_of(d, static_cast<std::size_t>(start));
  if (b == std::string::npos) {
    start = -1;
    return CString();
  }
  auto e = m_s.find_first_of(d, b);
  if (e == std::string::npos) e = m_s.size();
  start = static_cast<int>(e < m_s.size() ? e + 1 : e);
  return CString(m_s.substr(b, e - b));
}

CString& CString::MakeUpper() {
  for (char& c : m_s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return *this;
}

CString& CString::MakeLower() {
  for (char& c : m_s) c = static_cast<char>(Fold(c));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

CString& CString::Trim() { return TrimLeft().TrimRight(); }
CString& CString::TrimLeft() { return TrimLeft(" \t\r\n\v\f"); }
CString& CString::TrimRight() { return TrimRight(" \t\r\n\v\f"); }

CString& CString::Trim(char c) {
  const char s[2] = {c, '\0'};
  TrimLeft(s);
  return TrimRight(s);
}

CString& CString::TrimLeft(const char* chars) {
  const auto p = m_s.find_first_not_of(chars ? chars : "");
  // npos means that only characters of the set are left, so everything goes.
  m_s.erase(0, p == std::string::npos ? m_s.size() : p);
  return *this;
}

CString& CString::TrimRight(const char* chars) {
  const auto p = m_s.find_last_not_of(chars ? chars : "");
  // p is the last character to keep. Without one, erasing from 0 empties the text.
  m_s.erase(p == std::string::npos ? 0 : p + 1);
  return *this;
}

int CString::Replace(const char* from, const char* to) {
  // An empty search text would match at every position, and the loop would not end.
  if (!from || !*from) return 0;
  // The copies stay valid even if from or to points into this string's own buffer, which the loop
  // changes.
  const std::string f = from, t = to ? to : "";
  int n = 0;
  // The search goes on behind the inserted text, so replacements are not searched again: "a" to
  // "aa" turns "aba" into "aabaa" and answers 2.
  for (std::size_t p = m_s.find(f); p != std::string::npos; p = m_s.find(f, p + t.size())) {
    m_s.replace(p, f.size(), t);
    ++n;
  }
  return n;
}

int CString::Replace(char from, char to) {
  int n = 0;
  for (char& c : m_s)
    if (c == from) {
      c = to;
      ++n;
    }
  return n;
}

int CString::Remove(char c) {
  const auto before = m_s.size();
  std::erase(m_s, c);
  return static_cast<int>(before - m_s.size());
}

int CString::Insert(int index, const char* s) {
  // An index past the end appends, a negative one inserts at the front.
  index = std::clamp(index, 0, GetLength());
  m_s.insert(static_cast<std::size_t>(index), s ? s : "");
  return GetLength();
}

int CString::Delete(int index, int count) {
  // An index outside the text changes nothing; a count that reaches past the end is cut off by
  // erase.
  if (index >= 0 && index < GetLength() && count > 0)
    m_s.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
  return GetLength();
}

void CString::Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  // The result is complete before m_s is assigned, so an argument may point into this same string.
  m_s = VFormat(fmt, args);
  va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  m_s += VFormat(fmt, args);
  va_end(args);
}

bool CString::LoadString(UINT id) {
  HINSTANCE inst = AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_STRING);
  const ResourceModule* mod = ResourceModule::FromHandle(inst);
  const std::string* s = mod ? mod->FindString(id) : nullptr;
  // The old text is replaced on failure too, so callers that want to keep it must save it first.
  m_s = s ? *s : std::string();
  return s != nullptr;
}

char* CString::GetBuffer(int minLength) {
  // The string itself grows, padded with NULs, and GetLength() reports the larger size until
  // ReleaseBuffer cuts it back.
  if (minLength > GetLength()) m_s.resize(static_cast<std::size_t>(minLength));
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  // After GetBuffer(260) and a write of "abc", the default argument brings the length back to 3.
  if (newLength < 0) newLength = static_cast<int>(std::strlen(m_s.c_str()));
  // The minimum means that this call can shorten the text but not lengthen it.
  m_s.resize(static_cast<std::size_t>(std::min(newLength, GetLength())));
}

char* CString::GetBufferSetLength(int length) {
  m_s.resize(static_cast<std::size_t>(std::max(length, 0)));
  return m_s.data();
}
