/*
 * Keeps the registered types in one map, keyed by data context and name.
 */
#include "kxpost/enum/EnumTypeRegistry.h"

#include <map>
#include <utility>

namespace postp {
namespace {

std::map<std::pair<long, AString>, EnumTypeInfo>& Types() {
  // Built on first use, so registering during static initialisation works too.
  static std::map<std::pair<long, AString>, EnumTypeInfo> types;
  return types;
}

}  // namespace

void EnumTypeRegistry::Register(long dataContextID, const EnumTypeInfo& type) {
  Types()[{dataContextID, type.GetName()}] = type;
}

const EnumTypeInfo* EnumTypeRegistry::Find(long dataContextID, const AString& name) {
  auto it = Types().find({dataContextID, name});
  // The pointer stays valid until Reset; registering the same key again changes the type it points
  // to.
  return it == Types().end() ? nullptr : &it->second;
}

void EnumTypeRegistry::Reset() { Types().clear(); }

}  // namespace postp
