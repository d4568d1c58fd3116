/*
 * Binds the shared typed column to ArcParam values and fixes its kind, so data and tag agree.
 */
#pragma once
// A column of arcs (arc-data traces).
#include "kxcore/records/ArcParam.h"
#include "kxpost/column/TypedColumn_T.h"

class ArcColumn : public TypedColumn_T<ArcParam> {
 public:
  explicit ArcColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kArcParam, unit) {}
  bool Accept(Visitor& visitor) const override;
};
