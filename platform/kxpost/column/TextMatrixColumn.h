#pragma once
// A column of text rows (records: events and literal text).
#include <vector>

#include "kxpost/column/TypedColumn_T.h"

class TextMatrixColumn : public TypedColumn_T<std::vector<AString>> {
 public:
  explicit TextMatrixColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kRecordParam, unit) {}
  bool Accept(Visitor& visitor) const override;
};
