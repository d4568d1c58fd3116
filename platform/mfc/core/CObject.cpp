/*
 * Answers questions about an object's class by following the base pointers of static class
 * records, and keeps a name table from which creatable classes can be found and built.
 */
#include "mfc/core/CObject.h"

#include <cstring>
#include <map>
#include <string>

// The null base pointer ends the walk in IsDerivedFrom.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), nullptr,
                                             nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

bool CObject::IsKindOf(const CRuntimeClass* cls) const {
  const CRuntimeClass* mine = GetRuntimeClass();
  return mine && mine->IsDerivedFrom(cls);
}

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  // Compares record addresses, not names. The walk starts at this, so a class counts as derived
  // from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}

namespace {
std::map<std::string, const CRuntimeClass*>& Registry() {
  // Built on first use, because IMPLEMENT_DYNCREATE registers classes during static
  // initialization, when the order between source files is not fixed.
  static std::map<std::string, const CRuntimeClass*> r;
  return r;
}
}  // namespace

bool AfxRegisterClass(const CRuntimeClass* cls) {
  if (!cls || !cls->m_lpszClassName) return false;
  // A second class with the same name replaces the first.
  Registry()[cls->m_lpszClassName] = cls;
  return true;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* name) {
  if (!name) return nullptr;
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : it->second;
}
