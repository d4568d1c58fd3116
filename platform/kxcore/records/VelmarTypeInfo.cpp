/*
 * Compares classes through their type_info objects rather than by address, as one type may have
 * several such objects.
 */
#include "kxcore/records/VelmarTypeInfo.h"

#include "kxcore/diag/Assert.h"

VelmarTypeInfo::VelmarTypeInfo(const std::type_info* pInfo) : m_pInfo(pInfo) { CheckInfo(); }

bool VelmarTypeInfo::CheckInfo() const { return KX_ASSERT(m_pInfo); }

bool operator<(const VelmarTypeInfo& a, const VelmarTypeInfo& b) {
  const bool aOk = a.CheckInfo(), bOk = b.CheckInfo();
  // Two nulls rank as equivalent, which keeps the ordering strict.
  if (!aOk || !bOk) return !aOk && bOk;
  return a.m_pInfo->before(*b.m_pInfo);
}

bool operator==(const VelmarTypeInfo& a, const VelmarTypeInfo& b) {
  if (!a.m_pInfo || !b.m_pInfo) return a.m_pInfo == b.m_pInfo;
  return *a.m_pInfo == *b.m_pInfo;
}
