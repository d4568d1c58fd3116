/*
 * Binds the shared typed column to CircleParam values and fixes its kind, so data and tag agree.
 */
#pragma once
// A column of circles (circle-data traces).
#include "kxcore/records/CircleParam.h"
#include "kxpost/column/TypedColumn_T.h"

class CircleColumn : public TypedColumn_T<CircleParam> {
 public:
  explicit CircleColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kCircleParam, unit) {}
  bool Accept(Visitor& visitor) const override;
};
