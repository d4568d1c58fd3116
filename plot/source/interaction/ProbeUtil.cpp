/*
 * Picks, among several snap engines, the snapped data point that lies nearest to a screen column.
 * Each engine snaps by itself, its point is mapped back to the screen, and only the horizontal
 * distance is compared. When no engine gives a usable point, the result is a default-constructed
 * snap.
 */
#include "plot/ProbeUtil.h"

#include <limits>
#include <vector>

#include "plot/ICurveDrawing.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotSnapEngine.h"

CPlotSnappedData ProbeUtil::FindNearestHitInX(int x, IPlotRefreshContext& context,
                                              const std::set<IPlotSnapEngine*>& candidates) {
  double best = std::numeric_limits<double>::max();
  CPlotSnappedData result;
  for (IPlotSnapEngine* candidate : candidates) {
    if (!candidate) continue;
    const CPlotSnappedData snapped = candidate->SnapToXInScreenCoords(x, 0, context);
    std::vector<Value> values;
    // Only a data point with exactly two values can be mapped and compared; other snaps are passed
    // over.
    if (snapped.m_kind != CPlotSnappedData::kCurveDataPoint || snapped.GetValues(values) != 2)
      continue;
    // The engine must also be the coordinate that maps its own values; one that is not is skipped.
    const auto* coordinate = dynamic_cast<const IPlotCoordinate*>(candidate);
    const long drawingID = snapped.m_pCurveDrawing ? snapped.m_pCurveDrawing->GetDrawingID() : -1;
    int screenX = 0;
    int screenY = 0;
    if (!coordinate ||
        !coordinate->GetScreenCoordinateByPlot(screenX, screenY, values, drawingID, context))
      continue;
    // Widened before the subtraction, so the difference of two ints cannot overflow. Columns 100
    // and 97 give a distance of 9.
    const long long dx = static_cast<long long>(x) - screenX;
    const auto distance = static_cast<double>(dx * dx);
    // On a tie the earlier candidate stays. The set is ordered by pointer, so which one that is
    // does not depend on the order of insertion.
    if (distance < best) {
      best = distance;
      result = snapped;
    }
  }
  return result;
}

CPlotSnappedData ProbeUtil::FindNearestHitInX(int x, IPlotRefreshContext& context,
                                              IPlotSnapEngine* candidate) {
  // A null candidate is skipped by the loop and gives the default result.
  return FindNearestHitInX(x, context, std::set<IPlotSnapEngine*>{candidate});
}
