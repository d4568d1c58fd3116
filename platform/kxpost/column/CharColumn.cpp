/*
 * Dispatches visitors for character columns and widens their values to doubles.
 */
#include "kxpost/column/CharColumn.h"

bool CharColumn::Accept(Visitor& visitor) const { return visitor.VisitCharColumn(*this); }

bool CharColumn::GetDoubleValues(std::vector<double>& out) const {
  out.clear();
  if (!CheckLoaded()) return false;
  out.reserve(GetCount());
  // Plain char may be signed: byte 0xE9 would read as -23 without the cast, not 233.
  for (char c : GetValues()) out.push_back(static_cast<unsigned char>(c));
  return true;
}
