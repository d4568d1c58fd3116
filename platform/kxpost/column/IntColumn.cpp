/*
 * Dispatches visitors for integer columns and widens the values to doubles, which hold every
 * 32-bit integer exactly.
 */
#include "kxpost/column/IntColumn.h"

bool IntColumn::Accept(Visitor& visitor) const { return visitor.VisitIntColumn(*this); }

bool IntColumn::GetDoubleValues(std::vector<double>& out) const {
  out.clear();
  if (!CheckLoaded()) return false;
  out.assign(GetValues().begin(), GetValues().end());
  return true;
}
