#pragma once
// A column of signed 32-bit integers (integer signals).
#include <cstdint>

#include "kxpost/column/TypedColumn_T.h"

class IntColumn : public TypedColumn_T<std::int32_t> {
 public:
  explicit IntColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kIntParam, unit) {}
  bool Accept(Visitor& visitor) const override;
  bool GetDoubleValues(std::vector<double>& out) const override;
};
