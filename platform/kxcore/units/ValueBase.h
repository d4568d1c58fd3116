#pragma once
// The number inside a Value: a real (FloatValue) or a complex (ComplexValue) SI quantity.

class ValueBase {
 public:
  virtual ~ValueBase() = default;
  // 1 real, 2 complex (the host's parameter types).
  virtual int GetParameterType() const = 0;

 protected:
  ValueBase() = default;
  ValueBase(const ValueBase&) = default;
  ValueBase& operator=(const ValueBase&) = default;
};
