// The MFC stand-in: queued modal answers and their history, and the module-state switches.
#include "mfc/app/ModuleState.h"
#include "mfc/modal/ModalDriver.h"
#include "support/TestStateResets.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("modal driver", TestStateResets::kMfc, &ModalDriver::Reset) &&
    TestStateResets::Register("module state", TestStateResets::kMfc, &AfxResetModuleStateForTests);
}  // namespace
