/*
 * Turns doubles into text and back through to_chars and from_chars, so the process locale has no
 * say. FormatDouble builds the digits from the magnitude, then adds case, sign and padding in that
 * order. Parse copies an ASCII prefix and lets from_chars judge it; FromText trims blanks and
 * demands that Parse consume all the rest.
 */
#include "kxcore/string/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// Big enough for %f of the largest double (309 digits) plus a long fraction.
constexpr int kMaxPrecision = 1000;

// The result code is not examined, so the buffer must always suffice: 309 integer digits, the
// point and the fraction fit in precision + 400.
std::string ToCharsFixed(double v, std::chars_format fmt, int precision) {
  std::string buf(static_cast<std::size_t>(precision) + 400, '\0');
  auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, fmt, precision);
  buf.resize(static_cast<std::size_t>(r.ptr - buf.data()));
  return buf;
}

// Exponent of the %e form of |v| with `digits` fraction digits, after rounding.
int DecimalExponent(double v, int digits) {
  // Rounding can raise the exponent: 9.99 with one fraction digit prints as 1.0e+01, giving 1
  // rather than 0.
  std::string s = ToCharsFixed(v, std::chars_format::scientific, digits);
  auto e = s.find('e');
  if (e == std::string::npos) return 0;
  std::size_t p = e + 1;
  // from_chars accepts a minus but no plus.
  if (p < s.size() && s[p] == '+') ++p;
  int x = 0;
  std::from_chars(s.data() + p, s.data() + s.size(), x);
  return x;
}

// Works on the mantissa alone, so "1.500e+10" becomes "1.5e+10" and "2.000" becomes "2". Without a
// point the zeros are significant, and "100" stays.
void StripTrailingZeros(std::string& s) {
  auto e = s.find('e');
  std::string exp = e == std::string::npos ? std::string() : s.substr(e);
  std::string mant = e == std::string::npos ? s : s.substr(0, e);
  if (mant.find('.') != std::string::npos) {
    while (!mant.empty() && mant.back() == '0') mant.pop_back();
    if (!mant.empty() && mant.back() == '.') mant.pop_back();
  }
  s = mant + exp;
}

// For a decimal text that overflowed or underflowed: does its value lie below 1?
bool MagnitudeIsBelowOne(std::string_view t) {
  auto e = t.find_first_of("eE");
  std::string_view mant = t.substr(0, e);
  long exp = 0;
  if (e != std::string_view::npos) {
    std::string_view ex = t.substr(e + 1);
    bool neg = !ex.empty() && ex[0] == '-';
    if (!ex.empty() && (ex[0] == '-' || ex[0] == '+')) ex.remove_prefix(1);
    // Stops growing at six digits, so a very long exponent cannot overflow.
    for (char c : ex) exp = exp < 100000 ? exp * 10 + (c - '0') : exp;
    if (neg) exp = -exp;
  }
  // Position of the first significant digit relative to the decimal point.
  auto dot = mant.find('.');
  std::string_view ip = mant.substr(0, dot);
  long mag = 0;
  std::size_t nz = ip.find_first_not_of('0');
  if (nz != std::string_view::npos) {
    // Scales the value as 0.ddd times ten to the mag: "123.4" gives 3, "0.00123" gives -2.
    mag = static_cast<long>(ip.size() - nz);
  } else if (dot != std::string_view::npos) {
    std::string_view fp = mant.substr(dot + 1);
    std::size_t f = fp.find_first_not_of('0');
    mag = f == std::string_view::npos ? -1000000 : -static_cast<long>(f);
  }
  // "0.001e-400" gives -2 - 400 = -402, hence below one.
  return mag + exp <= 0;
}

bool Has(std::wstring_view flags, wchar_t f) { return flags.find(f) != std::wstring_view::npos; }

}  // namespace

AString NumberText::ToText(double value) { return AString::FromUtf8(ToNarrowText(value)); }

std::string NumberText::ToNarrowText(double value) {
  // Handled first so that a NaN with its sign bit set still reads "nan".
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buf[64];
  // The shortest form of a double takes at most 24 characters, so the buffer cannot run out.
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::wstring NumberText::FormatDouble(double value, wchar_t conv, std::wstring_view flags,
                                      int width, int precision) {
  const bool upper = conv == L'E' || conv == L'F' || conv == L'G';
  const wchar_t lc = static_cast<wchar_t>(upper ? conv - L'A' + L'a' : conv);
  const bool alt = Has(flags, L'#');
  if (precision < 0) precision = 6;
  if (precision > kMaxPrecision) precision = kMaxPrecision;

  // signbit, unlike a comparison with zero, keeps the minus of -0.0.
  const bool negative = std::signbit(value) && !std::isnan(value);
  const double mag = std::fabs(value);
  std::string body;
  bool finite = std::isfinite(value);
  if (!finite) {
    body = std::isnan(value) ? "nan" : "inf";
  } else if (lc == L'f') {
    body = ToCharsFixed(mag, std::chars_format::fixed, precision);
    if (alt && precision == 0) body += '.';
  } else if (lc == L'e') {
    body = ToCharsFixed(mag, std::chars_format::scientific, precision);
    if (alt && precision == 0) body.insert(1, 1, '.');
  } else {  // g
    const int p = precision == 0 ? 1 : precision;
    const int x = mag == 0.0 ? 0 : DecimalExponent(mag, p - 1);
    // With precision 6, 0.0001 has x = -4 and prints fixed with 9 decimals, while 1e6 has x = 6
    // and goes scientific. Since x is taken after rounding, 9.9999995 counts as 10.
    if (p > x && x >= -4) {
      body = ToCharsFixed(mag, std::chars_format::fixed, p - 1 - x);
      if (alt && body.find('.') == std::string::npos) body += '.';
    } else {
      body = ToCharsFixed(mag, std::chars_format::scientific, p - 1);
      if (alt && body.find('.') == std::string::npos) body.insert(1, 1, '.');
    }
    if (!alt) StripTrailingZeros(body);
  }
  // Must follow StripTrailingZeros, which looks for a lower-case 'e'.
  if (upper)
    for (auto& c : body) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);

  std::wstring sign;
  if (negative)
    sign = L"-";
  else if (Has(flags, L'+'))
    sign = L"+";
  else if (Has(flags, L' '))
    sign = L" ";

  std::wstring digits(body.begin(), body.end());
  const std::size_t len = sign.size() + digits.size();
  const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
  if (len >= w) return sign + digits;
  const std::size_t pad = w - len;
  if (Has(flags, L'-')) return sign + digits + std::wstring(pad, L' ');
  // Zeros go after the sign: -1.5 in width 8 gives "-00001.5". Infinity and NaN get blanks
  // instead.
  if (Has(flags, L'0') && finite) return sign + std::wstring(pad, L'0') + digits;
  return std::wstring(pad, L' ') + sign + digits;
}

std::size_t NumberText::Parse(std::wstring_view text, double& out) {
  // Narrow the ASCII prefix that can belong to a number, then let from_chars (which ignores
  // the locale) decide.
  std::string s;
  std::size_t i = 0;
  // A number longer than 512 characters is read in part, so FromText refuses it.
  for (; i < text.size() && i < 512; ++i) {
    wchar_t c = text[i];
    if (c >= 128) break;
    bool ok = (c >= L'0' && c <= L'9') || c == L'.' || c == L'+' || c == L'-' ||
              (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
    // A '(' ends the copy, so "nan(1)" reads as "nan".
    if (!ok) break;
    s += static_cast<char>(c);
  }
  std::size_t start = 0;
  bool neg = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    neg = s[0] == '-';
    start = 1;
  }
  // from_chars would accept a minus here and let "+-5" through.
  if (start < s.size() && (s[start] == '+' || s[start] == '-')) return 0;
  // from_chars would read hexadecimal-looking "0x1p3" as 0 then stop at 'x': fine. It does
  // accept "inf", "infinity" and "nan(...)"; the parenthesised form is not ours to read.
  double v = 0;
  auto r = std::from_chars(s.data() + start, s.data() + s.size(), v, std::chars_format::general);
  if (r.ec == std::errc::invalid_argument) return 0;
  // Counted from the start of s, so the sign is included: "-2.5e3x" gives 6.
  std::size_t used = static_cast<std::size_t>(r.ptr - s.data());
  if (r.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, as strtod does.
    v = MagnitudeIsBelowOne(std::string_view(s.data() + start, r.ptr)) ? 0.0 : HUGE_VAL;
  }
  // The sign also reaches zero and infinity: "-1e-999" gives -0.0.
  out = neg ? -v : v;
  return used;
}

bool NumberText::FromText(std::wstring_view text, double& out) {
  std::size_t b = 0, e = text.size();
  auto blank = [](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; };
  while (b < e && blank(text[b])) ++b;
  while (e > b && blank(text[e - 1])) --e;
  if (b == e) return false;
  double v = 0;
  std::size_t n = Parse(text.substr(b, e - b), v);
  // "1.5 2" stops after 3 of 5 characters and is refused, leaving out unchanged.
  if (n == 0 || n != e - b) return false;
  out = v;
  return true;
}
