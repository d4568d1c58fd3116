#pragma once
// A column of 8-bit characters (character signals, interpolation flags); read as unsigned.
#include "kxpost/column/TypedColumn_T.h"

class CharColumn : public TypedColumn_T<char> {
 public:
  explicit CharColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kCharParam, unit) {}
  bool Accept(Visitor& visitor) const override;
  bool GetDoubleValues(std::vector<double>& out) const override;
};
