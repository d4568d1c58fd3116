#pragma once
// Free functions shared by the plot kinds, the attributes and the interaction code. Only the
// message poster so far.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IPlotOwner;

namespace PlotUtils {

// Posts a plot message (catalogue 15, kind 6) to the host's message manager; nothing when the
// host has none. With an owner the message carries the owner's project, design instance and
// name; arguments fill the host text's places in order. Callers pass -1 as `third`.
PLOT_API void PostMessage(int severity, int id, int third, const std::vector<AString>& args,
                          const IPlotOwner* owner);

}  // namespace PlotUtils
