/*
 * Builds tagged scalars and reads them back by type family. The constructors and factories set the
 * tag and the fields it uses and leave the others at their defaults; equality relies on this
 * because it compares all the fields. The typed reads check the tag first, then the range where
 * the target is narrower, and write their argument only on success. Integer and colour reads go
 * through GetInteger, except the one for unsigned long.
 */
#include "kxcore/io/CBlock_value.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Value.h"

namespace io {

CBlock_value::CBlock_value(bool v) : m_type(kBool), m_int(v ? 1 : 0) {}
CBlock_value::CBlock_value(short v) : m_type(kInt16), m_int(v) {}
CBlock_value::CBlock_value(int v) : m_type(kInt32), m_int(v) {}
CBlock_value::CBlock_value(unsigned int v) : m_type(kUInt32), m_uint(v) {}
CBlock_value::CBlock_value(long v) : m_type(kLong), m_int(v) {}
CBlock_value::CBlock_value(unsigned long v) : m_type(kULong), m_uint(v) {}
CBlock_value::CBlock_value(float v) : m_type(kFloat), m_real(v) {}
CBlock_value::CBlock_value(double v) : m_type(kDouble), m_real(v) {}
CBlock_value::CBlock_value(const AString& v) : m_type(kString), m_text(v) {}
CBlock_value::CBlock_value(const wchar_t* v) : m_type(kString), m_text(v) {}

CBlock_value::CBlock_value(const Value& v) : m_type(kValue) {
  std::complex<double> c = v.GetComplexValue();
  m_real = c.real();
  m_imag = c.imag();
  // Parameter type 2 is remembered as 1 in m_int, which later makes GetValue build the result from
  // both parts instead of the real part alone.
  m_int = v.GetParameterType() == 2 ? 1 : 0;
  m_unit = static_cast<int>(v.GetUnits());
  // The unit text is kept beside the code so that GetValue can still find the unit when the code
  // has no definition.
  if (const UnitDefinition* def = Units::GetUnitDef(v.GetUnits())) m_text = def->GetUnitString();
}

CBlock_value CBlock_value::FromRGB(COLORREF c) {
  CBlock_value r;
  r.m_type = kRGB;
  r.m_uint = c;
  return r;
}

CBlock_value CBlock_value::FromF32Text(double read) {
  CBlock_value r;
  r.m_type = kFloat;
  // A real that fits is rounded to single precision at once, so 0.1 read from a text equals
  // CBlock_value(0.1f).
  r.m_real = FitsF32(read) ? static_cast<double>(static_cast<float>(read)) : read;
  return r;
}

bool CBlock_value::FitsF32(double v) {
  // The range test comes before the cast because converting a finite double beyond the float range
  // is undefined. 1e-50 casts to 0.0f and so does not fit, while 0.0 itself does.
  return !std::isfinite(v) ||
         (std::fabs(v) <= FLT_MAX && (v == 0.0 || static_cast<float>(v) != 0.0f));
}

CBlock_value CBlock_value::MakeValue(double re, double im, bool complex, int unit,
                                     const AString& unitText) {
  CBlock_value r;
  r.m_type = kValue;
  r.m_real = re;
  // An imaginary part given for a real number is dropped, so it cannot make two equal reals
  // compare as different.
  r.m_imag = complex ? im : 0.0;
  r.m_int = complex ? 1 : 0;
  r.m_unit = unit;
  r.m_text = unitText;
  return r;
}

bool CBlock_value::IsSigned() const {
  return m_type == kInt16 || m_type == kInt32 || m_type == kLong;
}

bool CBlock_value::IntegerFamily() const {
  switch (m_type) {
    case kInt16:
    case kInt32:
    case kUInt32:
    case kLong:
    case kULong:
    case kRGB:
      return true;
    default:
      return false;
  }
}

// The stored integer when it lies in [lo, hi].
bool CBlock_value::GetInteger(std::int64_t lo, std::uint64_t hi, std::int64_t& out) const {
  if (!IntegerFamily()) return false;
  if (IsSigned()) {
    // The sign is tested before the cast: -1 would otherwise become the largest 64-bit number,
    // exceed hi and fail a read into a short that can hold it.
    if (m_int < lo || (m_int >= 0 && static_cast<std::uint64_t>(m_int) > hi)) return false;
    out = m_int;
    return true;
  }
  // The result is signed, so a number above the int64 maximum is refused whatever hi allows; the
  // cast below then keeps the number.
  if (m_uint > hi || m_uint > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return false;
  out = static_cast<std::int64_t>(m_uint);
  return lo <= out;
}

bool CBlock_value::GetValue(bool& v) const {
  if (m_type != kBool) return false;
  v = m_int != 0;
  return true;
}

bool CBlock_value::GetValue(short& v) const {
  std::int64_t x = 0;
  if (!GetInteger(SHRT_MIN, SHRT_MAX, x)) return false;
  v = static_cast<short>(x);
  return true;
}
bool CBlock_value::GetValue(int& v) const {
  std::int64_t x = 0;
  if (!GetInteger(INT_MIN, INT_MAX, x)) return false;
  v = static_cast<int>(x);
  return true;
}
bool CBlock_value::GetValue(unsigned int& v) const {
  std::int64_t x = 0;
  if (!GetInteger(0, UINT_MAX, x)) return false;
  v = static_cast<unsigned int>(x);
  return true;
}
bool CBlock_value::GetValue(long& v) const {
  std::int64_t x = 0;
  if (!GetInteger(LONG_MIN, LONG_MAX, x)) return false;
  v = static_cast<long>(x);
  return true;
}
// Does not use GetInteger, whose signed result could not carry the upper half of a 64-bit unsigned
// long.
bool CBlock_value::GetValue(unsigned long& v) const {
  if (!IntegerFamily()) return false;
  if (IsSigned()) {
    if (m_int < 0) return false;
    v = static_cast<unsigned long>(m_int);
  } else {
    v = static_cast<unsigned long>(m_uint);
  }
  return true;
}

bool CBlock_value::GetValue(float& v) const {
  if (m_type != kFloat && m_type != kDouble) return false;
  if (!FitsF32(m_real)) return false;
  v = static_cast<float>(m_real);
  return true;
}
bool CBlock_value::GetValue(double& v) const {
  if (m_type != kFloat && m_type != kDouble) return false;
  v = m_real;
  return true;
}
bool CBlock_value::GetValue(AString& v) const {
  if (m_type != kString) return false;
  v = m_text;
  return true;
}

bool CBlock_value::GetValue(Value& v) const {
  if (m_type != kValue) return false;
  // The code is kept as saved; only a code without definition falls back to the unit text.
  Units::FullUnitType unit = static_cast<Units::FullUnitType>(m_unit);
  if (!Units::GetUnitDef(unit) && !m_text.empty())
    unit = Units::GetFullUnitType(m_text, Units::kNumberType);
  v = m_int ? Value(std::complex<double>(m_real, m_imag), unit) : Value(m_real, unit);
  return true;
}

bool CBlock_value::GetRGB(COLORREF& v) const {
  std::int64_t x = 0;
  if (!GetInteger(0, 0xFFFFFFFFu, x)) return false;
  v = static_cast<COLORREF>(x);
  return true;
}

// Compares reals as stored data: 0.0 and -0.0 differ and two NaNs match, where a plain == would
// answer the opposite in both cases.
static bool SameBits(double a, double b) {
  return a == b ? std::signbit(a) == std::signbit(b) : (std::isnan(a) && std::isnan(b));
}

// The types must match too: an int 5 and a long 5 are unequal, although both can be read as int 5.
bool operator==(const CBlock_value& a, const CBlock_value& b) {
  return a.m_type == b.m_type && a.m_int == b.m_int && a.m_uint == b.m_uint &&
         SameBits(a.m_real, b.m_real) && SameBits(a.m_imag, b.m_imag) && a.m_unit == b.m_unit &&
         a.m_text == b.m_text;
}

}  // namespace io
