/*
 * Picks the snapped curve point nearest to a screen column, reads the ids of a probe answer and
 * feeds segments and rectangles to a probe. The feeding methods collect ids in input order, so a
 * caller can get from an id back to its shape by position.
 */
#include "probes/ProbeUtil.h"

#include <limits>
#include <vector>

#include "kxcore/diag/Assert.h"
#include "kxscene/probe/ProbeInfo.h"
#include "mfc/core/CRect.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotCoordinate.h"
#include "plot/IPlotSnapEngine.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeEdge.h"

CPlotSnappedData ProbeUtil::FindNearestHitInX(int x, IPlotRefreshContext& context,
                                              const std::vector<IPlotSnapEngine*>& candidates) {
  // The largest double lets the first usable candidate win at whatever distance.
  double best = std::numeric_limits<double>::max();
  CPlotSnappedData result;
  for (IPlotSnapEngine* candidate : candidates) {
    if (!candidate) continue;
    const CPlotSnappedData snapped = candidate->SnapToXInScreenCoords(x, 0, context);
    std::vector<Value> values;
    if (snapped.m_kind != CPlotSnappedData::kCurveDataPoint || snapped.GetValues(values) != 2)
      continue;
    // A cast across to another interface; it gives null for a snap engine that is not also a
    // coordinate.
    const auto* coordinate = dynamic_cast<const IPlotCoordinate*>(candidate);
    const long drawingID = snapped.m_pCurveDrawing ? snapped.m_pCurveDrawing->GetDrawingID() : -1;
    int screenX = 0;
    int screenY = 0;
    if (!coordinate ||
        !coordinate->GetScreenCoordinateByPlot(screenX, screenY, values, drawingID, context))
      continue;
    // Widened before subtracting so that far-off columns cannot overflow an int. Squaring drops
    // the sign: for x 100, columns 97 and 104 give 9 and 16, and 97 wins.
    const long long dx = static_cast<long long>(x) - screenX;
    const auto distance = static_cast<double>(dx * dx);
    if (distance < best) {
      best = distance;
      result = snapped;
    }
  }
  return result;
}

CPlotSnappedData ProbeUtil::FindNearestHitInX(int x, IPlotRefreshContext& context,
                                              IPlotSnapEngine* candidate) {
  // A null candidate is skipped by the loop and yields the default record.
  return FindNearestHitInX(x, context, std::vector<IPlotSnapEngine*>{candidate});
}

long ProbeUtil::GetFirstProbeID(const ProbeInfo& info) {
  const std::vector<long>& ids = info.ids;
  if (!KX_ASSERT(ids.size() == 2)) return 0;
  return ids[0];
}

long ProbeUtil::GetSecondProbeID(const ProbeInfo& info) {
  const std::vector<long>& ids = info.ids;
  if (!KX_ASSERT(ids.size() == 2)) return 0;
  return ids[1];
}

void ProbeUtil::AddLineSegmentsToProbe(Plot2DProbe& probe, long partID,
                                       const std::list<ProbeEdge>& segments,
                                       std::vector<long>* ids) {
  if (ids) ids->clear();
  for (const ProbeEdge& edge : segments) {
    // The probe is flat, so the z values of the edge are not used.
    const long id = probe.AddLineSegment(partID, edge.m_x0, edge.m_y0, edge.m_x1, edge.m_y1);
    if (ids) ids->push_back(id);
  }
}

int ProbeUtil::AddRectsToProbe(Plot2DProbe& probe, long partID, const std::vector<CRect>& rects,
                               std::vector<long>* ids) {
  if (ids) ids->clear();
  for (const CRect& rect : rects) {
    const long id = probe.AddRectReturnID(partID, rect);
    if (ids) ids->push_back(id);
  }
  return static_cast<int>(rects.size());
}
