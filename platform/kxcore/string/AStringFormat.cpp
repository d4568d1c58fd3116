// The host's wide printf, written once and independent of the process locale: numbers go
// through NumberText (C locale, two-digit exponents).
//
// Conversions: d i u o x X c C s S p e E f F g G and %%. Flags - + space # 0; width and
// precision as digits or '*' (a negative '*' width left-aligns, a negative '*' precision is
// ignored). Length modifiers hh h l w ll L j z t I I32 I64. As in the host's wide functions,
// %s and %c take wide arguments, %S, %hs and %C, %hc narrow ones (UTF-8); %ls and %lc wide.
// %n is refused (it would let a format text write to memory): its pointer is consumed, never
// written through, and it prints nothing.
// An unknown conversion is copied to the output as it stands.
#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <string>

#include "kxcore/string/AString.h"
#include "kxcore/string/NumberText.h"

namespace {

// Widths and precisions beyond this are clamped, so a stray argument cannot exhaust memory.
constexpr long kMaxField = 1 << 20;

enum class Len { kNone, kHH, kH, kL, kLL, kBigL, kJ, kZ, kT, kI32, kI64 };

struct Spec {
  std::wstring flags;
  long width = 0;
  long precision = -1;
  Len len = Len::kNone;
  wchar_t conv = 0;
};

bool HasFlag(const Spec& s, wchar_t f) { return s.flags.find(f) != std::wstring::npos; }

void Pad(std::wstring& out, const Spec& s, const std::wstring& body, bool zeroAllowed) {
  std::size_t w = s.width > 0 ? static_cast<std::size_t>(s.width) : 0;
  if (body.size() >= w) {
    out += body;
    return;
  }
  std::size_t pad = w - body.size();
  if (HasFlag(s, L'-')) {
    out += body;
    out.append(pad, L' ');
  } else if (zeroAllowed && HasFlag(s, L'0')) {
    out.append(pad, L'0');
    out += body;
  } else {
    out.append(pad, L' ');
    out += body;
  }
}

std::wstring Digits(std::uint64_t v, unsigned base, bool upper) {
  const wchar_t* set = upper ? L"0123456789ABCDEF" : L"0123456789abcdef";
  std::wstring d;
  do {
    d.insert(d.begin(), set[v % base]);
    v /= base;
  } while (v != 0);
  return d;
}

void FormatInteger(std::wstring& out, const Spec& s, std::uint64_t mag, bool negative) {
  unsigned base = 10;
  bool upper = false;
  bool isSigned = s.conv == L'd' || s.conv == L'i';
  if (s.conv == L'o') base = 8;
  if (s.conv == L'x' || s.conv == L'X' || s.conv == L'p') base = 16;
  if (s.conv == L'X' || s.conv == L'p') upper = true;

  std::wstring digits = (s.precision == 0 && mag == 0) ? std::wstring() : Digits(mag, base, upper);
  if (s.precision > 0 && digits.size() < static_cast<std::size_t>(s.precision))
    digits.insert(0, static_cast<std::size_t>(s.precision) - digits.size(), L'0');
  if (s.conv == L'p' && digits.size() < 16) digits.insert(0, 16 - digits.size(), L'0');

  std::wstring prefix;
  if (isSigned) {
    if (negative)
      prefix = L"-";
    else if (HasFlag(s, L'+'))
      prefix = L"+";
    else if (HasFlag(s, L' '))
      prefix = L" ";
  }
  if (HasFlag(s, L'#') && mag != 0) {
    if (s.conv == L'x') prefix = L"0x";
    if (s.conv == L'X') prefix = L"0X";
  }
  if (HasFlag(s, L'#') && s.conv == L'o' && (digits.empty() || digits[0] != L'0'))
    digits.insert(digits.begin(), L'0');

  // Zero padding goes between the sign or prefix and the digits; a precision turns it off.
  std::size_t w = s.width > 0 ? static_cast<std::size_t>(s.width) : 0;
  if (HasFlag(s, L'0') && !HasFlag(s, L'-') && s.precision < 0 && prefix.size() + digits.size() < w)
    digits.insert(0, w - prefix.size() - digits.size(), L'0');
  Spec plain = s;
  plain.flags.clear();
  if (HasFlag(s, L'-')) plain.flags = L"-";
  Pad(out, plain, prefix + digits, false);
}

std::wstring WidenUtf8(const char* p, long maxChars) {
  if (!p) return L"(null)";
  std::string narrow;
  if (maxChars < 0) {
    narrow = p;
  } else {
    // A precision counts characters; read no further than needed (the text may not end).
    for (long i = 0; i < maxChars * 4 && p[i] != '\0'; ++i) narrow += p[i];
  }
  std::wstring w = AString::FromUtf8(narrow).str();
  if (maxChars >= 0 && w.size() > static_cast<std::size_t>(maxChars))
    w.resize(static_cast<std::size_t>(maxChars));
  return w;
}

std::wstring WideArg(const wchar_t* p, long maxChars) {
  if (!p) return L"(null)";
  if (maxChars < 0) return std::wstring(p);
  std::wstring w;
  for (long i = 0; i < maxChars && p[i] != L'\0'; ++i) w += p[i];
  return w;
}

long ClampField(long v) { return v > kMaxField ? kMaxField : (v < -kMaxField ? -kMaxField : v); }

}  // namespace

AString AString::FormatV(const wchar_t* fmt, va_list args) {
  std::wstring out;
  if (!fmt) return AString();
  va_list ap;
  va_copy(ap, args);
  const wchar_t* p = fmt;
  while (*p) {
    if (*p != L'%') {
      out += *p++;
      continue;
    }
    const wchar_t* start = p++;
    if (*p == L'%') {
      out += L'%';
      ++p;
      continue;
    }
    Spec s;
    while (*p == L'-' || *p == L'+' || *p == L' ' || *p == L'#' || *p == L'0') s.flags += *p++;
    if (*p == L'*') {
      long w = va_arg(ap, int);
      if (w < 0) {
        s.flags += L'-';
        w = -w;
      }
      s.width = ClampField(w);
      ++p;
    } else {
      while (*p >= L'0' && *p <= L'9') s.width = ClampField(s.width * 10 + (*p++ - L'0'));
    }
    if (*p == L'.') {
      ++p;
      s.precision = 0;
      if (*p == L'*') {
        long pr = va_arg(ap, int);
        s.precision = pr < 0 ? -1 : ClampField(pr);
        ++p;
      } else {
        while (*p >= L'0' && *p <= L'9') s.precision = ClampField(s.precision * 10 + (*p++ - L'0'));
      }
    }
    if (p[0] == L'h' && p[1] == L'h') {
      s.len = Len::kHH;
      p += 2;
    } else if (p[0] == L'h') {
      s.len = Len::kH;
      ++p;
    } else if (p[0] == L'l' && p[1] == L'l') {
      s.len = Len::kLL;
      p += 2;
    } else if (p[0] == L'l' || p[0] == L'w') {
      s.len = Len::kL;
      ++p;
    } else if (p[0] == L'L') {
      s.len = Len::kBigL;
      ++p;
    } else if (p[0] == L'j') {
      s.len = Len::kJ;
      ++p;
    } else if (p[0] == L'z') {
      s.len = Len::kZ;
      ++p;
    } else if (p[0] == L't') {
      s.len = Len::kT;
      ++p;
    } else if (p[0] == L'I' && p[1] == L'6' && p[2] == L'4') {
      s.len = Len::kI64;
      p += 3;
    } else if (p[0] == L'I' && p[1] == L'3' && p[2] == L'2') {
      s.len = Len::kI32;
      p += 3;
    } else if (p[0] == L'I') {
      s.len = Len::kZ;
      ++p;
    }
    s.conv = *p;
    if (s.conv == L'\0') {  // a format ending inside a conversion: copy it
      out.append(start, p);
      break;
    }
    ++p;
    switch (s.conv) {
      case L'd':
      case L'i': {
        std::int64_t v = 0;
        switch (s.len) {
          case Len::kHH:
            v = static_cast<signed char>(va_arg(ap, int));
            break;
          case Len::kH:
            v = static_cast<short>(va_arg(ap, int));
            break;
          case Len::kL:
            v = va_arg(ap, long);
            break;
          case Len::kLL:
          case Len::kI64:
          case Len::kJ:
            v = va_arg(ap, long long);
            break;
          case Len::kZ:
          case Len::kT:
            v = va_arg(ap, std::ptrdiff_t);
            break;
          default:
            v = va_arg(ap, int);
            break;
        }
        std::uint64_t mag =
            v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        FormatInteger(out, s, mag, v < 0);
        break;
      }
      case L'u':
      case L'o':
      case L'x':
      case L'X': {
        std::uint64_t v = 0;
        switch (s.len) {
          case Len::kHH:
            v = static_cast<unsigned char>(va_arg(ap, unsigned));
            break;
          case Len::kH:
            v = static_cast<unsigned short>(va_arg(ap, unsigned));
            break;
          case Len::kL:
            v = va_arg(ap, unsigned long);
            break;
          case Len::kLL:
          case Len::kI64:
          case Len::kJ:
            v = va_arg(ap, unsigned long long);
            break;
          case Len::kZ:
          case Len::kT:
            v = va_arg(ap, std::size_t);
            break;
          default:
            v = va_arg(ap, unsigned);
            break;
        }
        FormatInteger(out, s, v, false);
        break;
      }
      case L'p': {
        const void* v = va_arg(ap, const void*);
        Spec ps = s;
        ps.precision = -1;
        ps.flags.erase(std::remove(ps.flags.begin(), ps.flags.end(), L'#'), ps.flags.end());
        FormatInteger(out, ps, reinterpret_cast<std::uintptr_t>(v), false);
        break;
      }
      case L'e':
      case L'E':
      case L'f':
      case L'F':
      case L'g':
      case L'G': {
        double v =
            s.len == Len::kBigL ? static_cast<double>(va_arg(ap, long double)) : va_arg(ap, double);
        out += NumberText::FormatDouble(v, s.conv, s.flags, static_cast<int>(s.width),
                                        static_cast<int>(s.precision));
        break;
      }
      case L'c':
      case L'C': {
        bool narrow = s.conv == L'C' ? s.len != Len::kL : (s.len == Len::kH || s.len == Len::kHH);
        int v = va_arg(ap, int);
        wchar_t c =
            narrow ? static_cast<wchar_t>(static_cast<unsigned char>(v)) : static_cast<wchar_t>(v);
        Pad(out, s, std::wstring(1, c), true);
        break;
      }
      case L's':
      case L'S': {
        bool narrow = s.conv == L'S' ? s.len != Len::kL : (s.len == Len::kH || s.len == Len::kHH);
        std::wstring body = narrow ? WidenUtf8(va_arg(ap, const char*), s.precision)
                                   : WideArg(va_arg(ap, const wchar_t*), s.precision);
        Pad(out, s, body, true);
        break;
      }
      case L'n':
        (void)va_arg(ap, void*);  // refused: see the file comment
        break;
      default:
        out.append(start, p);
        break;
    }
  }
  va_end(ap);
  return AString(std::move(out));
}

AString AString::FormatArgs(const wchar_t* fmt, ...) {
  va_list a;
  va_start(a, fmt);
  AString r = FormatV(fmt, a);
  va_end(a);
  return r;
}
