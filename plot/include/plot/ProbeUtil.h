#pragma once
// Probing helpers shared by the plot kinds.
#include <set>

#include "plot/CPlotSnappedData.h"
#include "plot/PlotApi.h"

class IPlotRefreshContext;
class IPlotSnapEngine;

namespace ProbeUtil {

// Of the curve points the candidates snap to in x at the screen column, the one whose screen x
// is nearest (a record of kind 2 with two values); the default record (kind 0) when none
// qualifies. Each candidate is also asked, as an IPlotCoordinate, for the screen point of its
// snapped values; one that cannot answer is passed over. Ties keep the earlier candidate in set
// order.
PLOT_API CPlotSnappedData FindNearestHitInX(int x, IPlotRefreshContext& context,
                                            const std::set<IPlotSnapEngine*>& candidates);
PLOT_API CPlotSnappedData FindNearestHitInX(int x, IPlotRefreshContext& context,
                                            IPlotSnapEngine* candidate);

}  // namespace ProbeUtil
