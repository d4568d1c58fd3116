/*
 * Stores one real number exactly as given, zero by default, and reports parameter type 1.
 */
#pragma once
#include "kxcore/units/ValueBase.h"

// A real SI number.
class FloatValue : public ValueBase {
 public:
  explicit FloatValue(double si = 0.0) : m_value(si) {}
  int GetParameterType() const override { return 1; }
  double GetValue() const { return m_value; }
  void SetValue(double si) { m_value = si; }

 private:
  double m_value;
};
