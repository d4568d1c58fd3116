#pragma once
// What the curve group's interface sets for one axis over what its curves say: a name, a unit
// and a range (SI) that widens the axis. Each has a flag telling whether it is set.
#include <limits>

#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"

class CartesianAxisOverride {
 public:
  AString m_name{L"X"};
  bool m_hasName = false;
  Units::FullUnitType m_unit = Units::knone;
  bool m_hasUnit = false;
  double m_rangeMin = std::numeric_limits<double>::quiet_NaN();
  double m_rangeMax = std::numeric_limits<double>::quiet_NaN();
  bool m_hasRange = false;
};
