// The UI resources library: its start-up count and the desktop it was given.
#include "kxfacekit/app/KxfacekitDll.h"
#include "support/TestStateResets.h"

namespace {
[[maybe_unused]] const bool kRegistered = TestStateResets::Register(
    "UI resources library start-up", TestStateResets::kFaceKit, &ResetKxfacekitDLLForTests);
}  // namespace
