#pragma once
// One typed scalar of a block: the value part of a named value item or of a function argument.
// Reading is typed by family: bool, integers (any width, also colours, when the value fits),
// reals (float or double), text and Value. A query of another family answers false.
#include <cstddef>
#include <cstdint>

#include "kxcore/string/AString.h"
#include "win32/WinTypes.h"

class Value;

namespace io {

class CBlock_value {
 public:
  enum Type : int {
    kBool,
    kInt16,
    kInt32,
    kUInt32,
    kLong,
    kULong,
    kFloat,
    kDouble,
    kString,
    kRGB,
    kValue
  };

  CBlock_value() = default;  // bool false
  CBlock_value(bool v);
  CBlock_value(short v);
  CBlock_value(int v);
  CBlock_value(unsigned int v);
  CBlock_value(long v);
  CBlock_value(unsigned long v);
  CBlock_value(float v);
  CBlock_value(double v);
  CBlock_value(const AString& v);
  CBlock_value(const wchar_t* v);
  CBlock_value(const char*) = delete;  // would silently become a bool
  CBlock_value(std::nullptr_t) = delete;
  CBlock_value(const Value& v);
  static CBlock_value FromRGB(COLORREF c);
  // A 32-bit real as a text gave it: one beyond single precision is kept as read, so that a
  // float does not take it (it does not fit), a double sees the number and writing gives it back.
  static CBlock_value FromF32Text(double read);
  // Whether single precision holds the real: any that is not finite, and a finite one up to
  // FLT_MAX that does not round to zero (a real too small for it is beyond it too).
  static bool FitsF32(double v);

  Type GetType() const { return m_type; }

  // False (and the argument untouched) when the stored type is of another family or the
  // number does not fit.
  bool GetValue(bool& v) const;
  bool GetValue(short& v) const;
  bool GetValue(int& v) const;
  bool GetValue(unsigned int& v) const;
  bool GetValue(long& v) const;
  bool GetValue(unsigned long& v) const;
  bool GetValue(float& v) const;
  bool GetValue(double& v) const;
  bool GetValue(AString& v) const;
  bool GetValue(Value& v) const;
  bool GetRGB(COLORREF& v) const;

  // Raw parts, for the text format.
  bool IsSigned() const;
  std::int64_t GetSignedBits() const { return m_int; }
  std::uint64_t GetUnsignedBits() const { return m_uint; }
  double GetReal() const { return m_real; }
  double GetImag() const { return m_imag; }
  int GetUnitCode() const { return m_unit; }
  const AString& GetText() const { return m_text; }  // strings; the unit text of a Value
  static CBlock_value MakeValue(double re, double im, bool complex, int unit,
                                const AString& unitText);

  friend bool operator==(const CBlock_value& a, const CBlock_value& b);

 private:
  bool IntegerFamily() const;
  bool GetInteger(std::int64_t lo, std::uint64_t hi, std::int64_t& out) const;

  Type m_type = kBool;
  std::int64_t m_int = 0;    // signed integers, bool
  std::uint64_t m_uint = 0;  // unsigned integers, colours
  double m_real = 0.0;       // reals, Value real part
  double m_imag = 0.0;       // Value imaginary part
  int m_unit = 0;            // Value unit code
  AString m_text;            // strings, Value unit text
};

}  // namespace io
