// The core library: the unit defaults, the message manager, the profiler, the developer log and,
// after them, the assertion record (the layers above are put back first, so a report made
// while they are goes too).
#include "kxcore/diag/AssertSink.h"
#include "kxcore/diag/MemoryTimeProfiler.h"
#include "kxcore/diag/VelDebugLog.h"
#include "kxcore/message/IMessageManager.h"
#include "kxcore/units/Units.h"
#include "support/TestStateResets.h"

namespace {
void ResetProfiler() { diag::MemoryTimeProfiler::Recorder().Reset(); }

[[maybe_unused]] const bool kRegistered =
    TestStateResets::Register("unit defaults", TestStateResets::kCore, &Units::ResetDefaults) &&
    TestStateResets::Register("message manager", TestStateResets::kCore,
                              &ResetGlobalIMessageManager) &&
    TestStateResets::Register("profiler", TestStateResets::kCore, &ResetProfiler) &&
    TestStateResets::Register("developer log", TestStateResets::kCore, &diag::VelDebugLog::Reset) &&
    TestStateResets::Register("assertion record", TestStateResets::kCore, &diag::AssertSink::Reset);
}  // namespace
