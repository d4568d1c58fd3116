// The desktop library: the global desktop, its start-up count and the registry store (folder,
// cached tree and test switches).
#include "kxface/app/KxfaceDll.h"
#include "kxface/desktop/CDesktop.h"
#include "kxface/prop/CTabTypeMgr.h"
#include "kxface/registry/RegistryStore.h"
#include "support/TestStateResets.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("desktop", TestStateResets::kFace, &ResetGlobalIDesktop) &&
    TestStateResets::Register("desktop library start-up", TestStateResets::kFace,
                              &ResetKxfaceDLLForTests) &&
    TestStateResets::Register("registry store", TestStateResets::kFace, &RegistryStore::Reset) &&
    TestStateResets::Register("property tab types", TestStateResets::kFace,
                              &CTabTypeMgr::ResetForTests);
}  // namespace
