/*
 * Stores one complex number, zero by default, and reports parameter type 2, where FloatValue
 * reports 1.
 */
#pragma once
#include <complex>

#include "kxcore/units/ValueBase.h"

// A complex SI number.
class ComplexValue : public ValueBase {
 public:
  // Explicit, so a bare complex number never converts silently.
  explicit ComplexValue(std::complex<double> si = {}) : m_value(si) {}
  int GetParameterType() const override { return 2; }
  std::complex<double> GetValue() const { return m_value; }
  void SetValue(std::complex<double> si) { m_value = si; }

 private:
  std::complex<double> m_value;
};
