#pragma once
// The one number formatter: every number the module writes goes through here or through
// AString::Format, which uses it. C locale always (point as decimal separator, no grouping),
// exponents with at least two digits, "inf"/"nan" for non-finite values.
#include <string>
#include <string_view>

#include "kxcore/string/AString.h"

class NumberText {
 public:
  // The shortest text that reads back to exactly the same double: "0.1", "1e+20", "-2.5e-07",
  // "inf", "-inf", "nan". Use it wherever a double is stored (blocks, registry).
  static AString ToText(double value);
  static std::string ToNarrowText(double value);

  // One printf conversion of a double. conv is one of f F e E g G; flags any of "-+ #0";
  // width 0 for none; precision -1 for the default (6).
  static std::wstring FormatDouble(double value, wchar_t conv, std::wstring_view flags, int width,
                                   int precision);

  // Reads a number in C syntax at the start of text ([+-]digits[.digits][e[+-]digits],
  // ".5", "5.", "inf", "infinity", "nan", any case); no leading blanks. Returns the count of
  // characters read, 0 when there is no number (out unchanged).
  static std::size_t Parse(std::wstring_view text, double& out);
  // True when the whole text, blanks around allowed, is one number.
  static bool FromText(std::wstring_view text, double& out);
};
