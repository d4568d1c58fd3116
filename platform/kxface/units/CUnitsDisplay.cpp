/*
 * Picks the display unit for a range, converting both ends from the current unit to SI first.
 */
#include "kxface/units/CUnitsDisplay.h"

Units::FullUnitType CUnitsDisplay::GetNiceAxisUnits(double lo, double hi) const {
  return Units::GetScaleUnits(m_unit, Units::ConvertToSI(lo, m_unit),
                              Units::ConvertToSI(hi, m_unit));
}
