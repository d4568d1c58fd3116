/*
 * Translates between the vertices of a curve segment and primary sweep indices. Without an index
 * map the two differ by m_primarySweepOffset. SetIndexMap replaces that rule with explicit pairs,
 * kept twice: in vertex order for GetPrimarySweepIndex and sorted by sweep index for the binary
 * search in Resolve. Both must be set together, since each lookup tests only the sorted pairs to
 * decide which rule applies.
 */
#include "plot/CurveSegmentRenderData.h"

#include <algorithm>

#include "datamodel/PrimarySweepResolveInfo.h"

// The map and the pairs are cloned, so no two segments share them. A new member must be added to
// this list, or copies will silently get its default value.
CurveSegmentRenderData::CurveSegmentRenderData(const CurveSegmentRenderData& other)
    : m_xVec(other.m_xVec),
      m_yVec(other.m_yVec),
      m_arrowPositions(other.m_arrowPositions),
      m_arrowDirections(other.m_arrowDirections),
      m_primarySweepOffset(other.m_primarySweepOffset),
      m_pIndexMap(other.m_pIndexMap ? std::make_unique<IndexMap>(*other.m_pIndexMap) : nullptr),
      m_pSortedSegIdPrSwpIdVec(other.m_pSortedSegIdPrSwpIdVec
                                   ? std::make_unique<SweepPairs>(*other.m_pSortedSegIdPrSwpIdVec)
                                   : nullptr) {}

CurveSegmentRenderData& CurveSegmentRenderData::operator=(const CurveSegmentRenderData& other) {
  if (this != &other) {
    // The copy is made in full before anything is overwritten, so an exception while copying
    // leaves this object as it was.
    CurveSegmentRenderData copy(other);
    *this = std::move(copy);
  }
  return *this;
}

CurveSegmentRenderData::~CurveSegmentRenderData() = default;

void CurveSegmentRenderData::SetIndexMap(const IndexMap& map) {
  m_pIndexMap = std::make_unique<IndexMap>(map);
  m_pSortedSegIdPrSwpIdVec = std::make_unique<SweepPairs>();
  m_pSortedSegIdPrSwpIdVec->reserve(map.size());
  for (const auto& [vertex, sweep] : map)
    m_pSortedSegIdPrSwpIdVec->emplace_back(static_cast<int>(vertex), sweep);
  // Vertices with the same sweep index stay in vertex order, because the map is walked by vertex
  // and the sort is stable.
  std::stable_sort(m_pSortedSegIdPrSwpIdVec->begin(), m_pSortedSegIdPrSwpIdVec->end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });
}

bool CurveSegmentRenderData::Resolve(PrimarySweepResolveInfo& info, long sweepIndex) const {
  if (!m_pSortedSegIdPrSwpIdVec) {
    // With offset 100 and 5 points, sweep index 102 is vertex 2, and 105 is rejected.
    const long first = m_primarySweepOffset;
    if (sweepIndex < first || sweepIndex >= first + static_cast<long>(m_xVec.size())) return false;
    const auto vertex = static_cast<unsigned>(sweepIndex - first);
    info.m_segmentVertexIndex[0] = info.m_segmentVertexIndex[1] = vertex;
    info.m_primarySweepIndex[0] = info.m_primarySweepIndex[1] = sweepIndex;
    return true;
  }
  const SweepPairs& pairs = *m_pSortedSegIdPrSwpIdVec;
  if (pairs.empty() || sweepIndex < pairs.front().second || sweepIndex > pairs.back().second)
    return false;
  // The wanted index stays between the entries at lo and hi throughout. A single pair skips the
  // loop.
  std::size_t lo = 0, hi = pairs.size() - 1;
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    if (pairs[mid].second == sweepIndex) {
      lo = hi = mid;
      break;
    }
    if (pairs[mid].second < sweepIndex)
      lo = mid;
    else
      hi = mid;
  }
  // The ends themselves may be the match.
  if (pairs[lo].second == sweepIndex) hi = lo;
  if (pairs[hi].second == sweepIndex) lo = hi;
  // For sweep indices 10, 20 and 30, asking for 25 returns the entries of 20 and 30, while 30
  // returns its own entry twice. Two different entries therefore mean there was no exact match.
  info.m_segmentVertexIndex[0] = static_cast<unsigned>(pairs[lo].first);
  info.m_segmentVertexIndex[1] = static_cast<unsigned>(pairs[hi].first);
  info.m_primarySweepIndex[0] = pairs[lo].second;
  info.m_primarySweepIndex[1] = pairs[hi].second;
  return true;
}

bool CurveSegmentRenderData::GetPrimarySweepIndex(long& sweepIndex, unsigned vertex) const {
  if (!m_pSortedSegIdPrSwpIdVec) {
    if (vertex >= m_xVec.size()) return false;
    sweepIndex = static_cast<long>(vertex) + m_primarySweepOffset;
    return true;
  }
  // The pairs sorted by vertex: the map's own order.
  const IndexMap& map = *m_pIndexMap;
  // This range check also guarantees that lower_bound finds an entry. With keys 0, 4 and 8, vertex
  // 5 takes the sweep index of 8, and vertex 9 fails.
  if (map.empty() || vertex < map.begin()->first || vertex > map.rbegin()->first) return false;
  auto it = map.lower_bound(vertex);  // the exact pair, or the higher bracketing one
  sweepIndex = it->second;
  return true;
}
