/*
 * Keeps the registered tab types in one vector, held by an instance created on first use and
 * searched from the front.
 */
#include "kxface/prop/CTabTypeMgr.h"

CTabTypeMgr& CTabTypeMgr::GetInstance() {
  static CTabTypeMgr instance;
  return instance;
}

// A second call with the same type leaves the first name in place.
bool CTabTypeMgr::AddCustomTabType(int tabType, const AString& name) {
  if (IsRegistered(tabType)) return false;
  m_types.emplace_back(tabType, name);
  return true;
}

bool CTabTypeMgr::IsRegistered(int tabType) const {
  for (const auto& [type, name] : m_types)
    if (type == tabType) return true;
  return false;
}

AString CTabTypeMgr::GetTabTypeName(int tabType) const {
  for (const auto& [type, name] : m_types)
    if (type == tabType) return name;
  return AString();
}

void CTabTypeMgr::ResetForTests() { GetInstance().m_types.clear(); }
