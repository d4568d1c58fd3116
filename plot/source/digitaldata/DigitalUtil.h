#pragma once
// Small value functions of the digital plot: which trace types a signal's parameter type
// allows and which one it gets by default.
#include <set>

#include "kxcore/records/ParameterType.h"
#include "plot/DigitalTraceType.h"
#include "plot/PlotApi.h"

namespace DigitalUtil {

// Integer and character signals are drawn as waveforms, enum signals as enum rows; any other
// type is reported and gets Literal.
PLOT_API DigitalTraceType GetDefaultDigitalTraceType(val::ParameterType type);

// Fills the set with the trace types the type allows: Event and Literal always, Enum for enum
// signals, Digital for every type but records (10) and enums. Answers the set's size.
PLOT_API int GetAllowedDigitalTraceTypes(std::set<DigitalTraceType>& types,
                                         val::ParameterType type);

}  // namespace DigitalUtil
