#pragma once
// How the desktop shows quantities of one unit: which unit of the family reads best for a
// range. Units qualified by engineering prefixes pick the prefix that puts the larger end of
// the range in [1, 1000) (clamped to the prefixes the family has); other units stay.
#include "kxcore/units/Units.h"

class CUnitsDisplay {
 public:
  CUnitsDisplay() = default;

  void SetFullUnit(Units::FullUnitType unit) { m_unit = unit; }
  Units::FullUnitType GetFullUnit() const { return m_unit; }

  // The unit in which to show [lo, hi], both given in the current unit. A zero or non-finite
  // range keeps the current unit.
  Units::FullUnitType GetNiceAxisUnits(double lo, double hi) const;

 private:
  Units::FullUnitType m_unit = Units::knone;
};
