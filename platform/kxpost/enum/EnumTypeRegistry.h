#pragma once
// The enum types the data store knows, per data context, by name. The host registers them;
// enum columns look theirs up. Process-wide; tests reset it.
#include "kxpost/enum/EnumTypeInfo.h"

namespace postp {

class EnumTypeRegistry {
 public:
  // Registers (or replaces) the type under its name in the data context.
  static void Register(long dataContextID, const EnumTypeInfo& type);
  // Null when the context has no type of that name.
  static const EnumTypeInfo* Find(long dataContextID, const AString& name);
  static void Reset();
};

}  // namespace postp
