// Windows, input, system settings and the clipboard of the Win32 stand-in.
#include "support/ScopedEnvironment.h"
#include "support/TestStateResets.h"
#include "win32/Win32State.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("win32 state", TestStateResets::kWin32, &ResetWin32State);
// The C runtime's environment, as _wgetenv reads it.
[[maybe_unused]] const bool kEnvironmentRegistered = TestStateResets::Register(
    "environment variables", TestStateResets::kWin32, &ScopedEnvironment::RestoreAll);
}  // namespace
