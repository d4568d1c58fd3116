// Windows, input, system settings and the clipboard of the Win32 stand-in.
#include "support/TestStateResets.h"
#include "win32/Win32State.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("win32 state", TestStateResets::kWin32, &ResetWin32State);
}  // namespace
