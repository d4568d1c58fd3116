/*
 * Binds the shared typed column to RegionParam values and fixes its kind, so data and tag agree.
 */
#pragma once
// A column of regions (circle-region traces).
#include "kxcore/records/RegionParam.h"
#include "kxpost/column/TypedColumn_T.h"

class RegionColumn : public TypedColumn_T<RegionParam> {
 public:
  explicit RegionColumn(Units::FullUnitType unit = Units::knone)
      : TypedColumn_T(val::kRegionParam, unit) {}
  bool Accept(Visitor& visitor) const override;
};
