#pragma once
// A number with a unit: kept in SI, shown in its unit. Real or complex.
#include <complex>
#include <vector>

#include "kxcore/string/AString.h"
#include "kxcore/units/ComplexValue.h"
#include "kxcore/units/FloatValue.h"
#include "kxcore/units/Units.h"

class Function;
class ValueState;

class Value {
 public:
  Value() = default;  // 0, no unit
  Value(double si, Units::FullUnitType units) : m_float(si), m_units(units) {}
  Value(std::complex<double> si, Units::FullUnitType units)
      : m_complex(si), m_isComplex(true), m_units(units) {}

  // The FloatValue or the ComplexValue held.
  const ValueBase& GetValueBase() const;
  // 1 real, 2 complex.
  int GetParameterType() const { return m_isComplex ? 2 : 1; }

  // SI; the real part of a complex value.
  double GetValue() const;
  // SI; a real value has imaginary part 0.
  std::complex<double> GetComplexValue() const;

  Units::FullUnitType GetUnits() const { return m_units; }
  // Shows the same quantity in another unit (the SI number is unchanged).
  void SetExplicitUnits(Units::FullUnitType units) { m_units = units; }

  // The number in its unit under the default double format (Units::SetDefaultDoubleFormat),
  // followed by the unit text ("2.5mm"); a complex value reads "re+imj" ("1-2j").
  AString GetValueText() const;
  AString GetValueTextWithoutUnits() const;

  // Reads "<number>[blanks][unit text]" (C syntax, any locale). Without a unit text the number
  // is in the value's current unit; with one, the value takes that unit. On failure the value
  // is unchanged and the answer is false. The result is always real and finite.
  bool SetValueText(const AString& text);
  // Whether SetValueText would accept the text.
  bool IsValidText(const AString& text) const;

  // The function library (kxcore/function): the functions of that name, ignoring case, in
  // overload order; and the overload whose argument records (their parameter types) match,
  // which throws an int error code when none does.
  static std::vector<const Function*> GetFunctions(const AString& name);
  static const Function* GetFunction(const AString& name, int count, const ValueState* states);

  // Same kind, same SI number(s) and same unit.
  friend bool operator==(const Value& a, const Value& b);

 private:
  FloatValue m_float;
  ComplexValue m_complex;
  bool m_isComplex = false;
  Units::FullUnitType m_units = Units::knone;
};
