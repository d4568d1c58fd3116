// The 3D view library: its start-up count and the current font-metrics source.
#include "kxscene/app/KxsceneDll.h"
#include "kxscene/font/VKIFontMetrics.h"
#include "support/TestStateResets.h"

namespace {
[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("3D view library start-up", TestStateResets::kScene,
                              &ResetKxsceneDllForTests) &&
    TestStateResets::Register("font metrics source", TestStateResets::kScene,
                              &VKIFontMetrics::Reset);
}  // namespace
