#pragma once
// The host's registry of property tab types: each tab type a module adds once, with the name
// its tabs show. Process-wide; tab types are never removed (tests reset it).
#include <utility>
#include <vector>

#include "kxcore/string/AString.h"

class CTabTypeMgr {
 public:
  static CTabTypeMgr& GetInstance();

  // False (and nothing changed) when the tab type is registered already.
  bool AddCustomTabType(int tabType, const AString& name);
  bool IsRegistered(int tabType) const;
  // The registered name; empty for an unknown tab type.
  AString GetTabTypeName(int tabType) const;
  // In registration order.
  const std::vector<std::pair<int, AString>>& GetCustomTabTypes() const { return m_types; }

  static void ResetForTests();

 private:
  std::vector<std::pair<int, AString>> m_types;
};
