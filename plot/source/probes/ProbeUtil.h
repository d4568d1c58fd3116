#pragma once
// Probing helpers shared by the plot kinds.
#include <list>
#include <set>
#include <vector>

#include "plot/CPlotSnappedData.h"
#include "plot/PlotApi.h"

class CRect;
class IPlotRefreshContext;
class IPlotSnapEngine;
class Plot2DProbe;
class ProbeEdge;
class ProbeInfo;

namespace ProbeUtil {

// Of the curve points the candidates snap to in x at the screen column, the one whose screen x
// is nearest (a record of kind 2 with two values); the default record (kind 0) when none
// qualifies. Each candidate is also asked, as an IPlotCoordinate, for the screen point of its
// snapped values; one that cannot answer is passed over. Ties keep the earlier candidate in the
// caller's order.
PLOT_API CPlotSnappedData FindNearestHitInX(int x, IPlotRefreshContext& context,
                                            const std::vector<IPlotSnapEngine*>& candidates);
PLOT_API CPlotSnappedData FindNearestHitInX(int x, IPlotRefreshContext& context,
                                            IPlotSnapEngine* candidate);

// The first or second id of a probe answer's id path (part id, entity id); the path must hold
// exactly two ids, else the check reports and 0 is answered.
PLOT_API long GetFirstProbeID(const ProbeInfo& info);
PLOT_API long GetSecondProbeID(const ProbeInfo& info);

// One edge per segment under the part id; `ids` (when given) is emptied and receives the new
// entity ids in order.
PLOT_API void AddLineSegmentsToProbe(Plot2DProbe& probe, long partID,
                                     const std::list<ProbeEdge>& segments,
                                     std::vector<long>* ids = nullptr);
// One rectangle entity per rectangle under the part id, collecting the ids the same way;
// answers the number of rectangles.
PLOT_API int AddRectsToProbe(Plot2DProbe& probe, long partID, const std::vector<CRect>& rects,
                             std::vector<long>* ids = nullptr);

}  // namespace ProbeUtil
