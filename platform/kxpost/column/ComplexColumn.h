/*
 * Binds the shared typed column to double-precision complex values and fixes its kind, so data and
 * tag agree.
 */
#pragma once
// A column of complex values.
#include "kxcore/numeric/AComplex.h"
#include "kxpost/column/TypedColumn_T.h"

class ComplexColumn : public TypedColumn_T<AComplex<double>> {
 public:
  explicit ComplexColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kComplexParam, unit) {}
  bool Accept(Visitor& visitor) const override;
};
