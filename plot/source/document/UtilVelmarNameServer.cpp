/*
 * Seeds a name list from another server and lets the one-argument GetUniqueName extend it.
 */
#include "document/UtilVelmarNameServer.h"

UtilVelmarNameServer::UtilVelmarNameServer(const VelmarNameServer& from) : VelmarNameServer(from) {
  from.GetAllNames(m_names);
}

UtilVelmarNameServer::~UtilVelmarNameServer() = default;

void UtilVelmarNameServer::GetAllNames(std::list<AString>& names) const {
  // Appends, so names already in the caller's list stay.
  names.insert(names.end(), m_names.begin(), m_names.end());
}

AString UtilVelmarNameServer::GetUniqueName(const AString& base) {
  AString name = VelmarNameServer::GetUniqueName(base, 1);
  m_names.push_back(name);
  return name;
}
