// The post-processing library: registered enumeration types and the column load counters.
#include "kxpost/column/FileColumnManager.h"
#include "kxpost/enum/EnumTypeRegistry.h"
#include "support/TestStateResets.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("enum types", TestStateResets::kPost,
                              &postp::EnumTypeRegistry::Reset) &&
    TestStateResets::Register("column load counters", TestStateResets::kPost,
                              &FileColumnManager::ResetCounters);
}  // namespace
