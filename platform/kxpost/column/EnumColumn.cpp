/*
 * Dispatches visitors for enum columns, widens the codes to doubles, and finds the enum type by
 * the column's stored name within a data context.
 */
#include "kxpost/column/EnumColumn.h"

#include "kxpost/enum/EnumTypeRegistry.h"

bool EnumColumn::Accept(Visitor& visitor) const { return visitor.VisitEnumColumn(*this); }

bool EnumColumn::GetDoubleValues(std::vector<double>& out) const {
  out.clear();
  if (!CheckLoaded()) return false;
  out.assign(GetValues().begin(), GetValues().end());
  return true;
}

const postp::EnumTypeInfo* EnumColumn::GetEnumTypeInfo(long dataContextID) const {
  return postp::EnumTypeRegistry::Find(dataContextID, m_enumName);
}
