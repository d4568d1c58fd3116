/*
 * Makes one pass over the probe records and copies out a vertex each time it beats the best so
 * far, so an empty list or no usable vertex gives a default snap.
 */
#include "engine/NearestVertexSnap.h"

#include <utility>

CPlotSnappedData NearestVertexSnap::Find(const std::list<CurveProbe::Result>& records, int x, int y,
                                         bool xOnly, const ReadVertex& read) {
  CPlotSnappedData result;
  long long best = kStartDistance;
  for (const CurveProbe::Result& r : records) {
    if (r.isCurve) continue;
    Vertex vertex;
    if (!read(r, vertex)) continue;
    long long d = static_cast<long long>(vertex.x - x) * (vertex.x - x);
    if (!xOnly) d += static_cast<long long>(vertex.y - y) * (vertex.y - y);
    // A vertex 6 right and 8 up measures 36 + 64 = 100, or 36 with xOnly; one exactly 100 pixels
    // away measures 10000 and is refused.
    if (d >= best) continue;
    best = d;
    result = CPlotSnappedData();
    result.m_kind = CPlotSnappedData::kCurveDataPoint;
    result.m_index1 = static_cast<int>(r.indexInSegment);
    result.m_index2 = static_cast<int>(r.segmentTag);
    result.m_index3 = static_cast<int>(r.pointIndex);
    result.m_pCurveDrawing = vertex.curve;
    result.m_values = std::move(vertex.values);
  }
  return result;
}
