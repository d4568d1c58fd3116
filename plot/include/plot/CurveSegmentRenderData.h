#pragma once
// One continuous run of a curve as it is drawn: its screen-normalised points, where its
// direction arrows sit, and how its vertices map back to the trace's primary-sweep indices
// (an offset, or the data reducer's index map when the run was thinned).
#include <memory>
#include <utility>
#include <vector>

#include "kxcore/geom/CPos2D.h"
#include "plot/CurveProbe.h"
#include "plot/PlotApi.h"

struct PrimarySweepResolveInfo;

class PLOT_API CurveSegmentRenderData {
 public:
  // Vertex index -> primary-sweep index, as the probe registers it.
  using IndexMap = CurveProbe::IndexMap;
  // (vertex index, primary-sweep index), sorted by the primary-sweep index.
  using SweepPairs = std::vector<std::pair<int, int>>;

  CurveSegmentRenderData() = default;
  CurveSegmentRenderData(const CurveSegmentRenderData& other);
  CurveSegmentRenderData& operator=(const CurveSegmentRenderData& other);
  CurveSegmentRenderData(CurveSegmentRenderData&&) noexcept = default;
  CurveSegmentRenderData& operator=(CurveSegmentRenderData&&) noexcept = default;
  ~CurveSegmentRenderData();

  // Keeps the reducer's map and its pairs sorted by primary-sweep index.
  void SetIndexMap(const IndexMap& map);
  const IndexMap* GetIndexMap() const { return m_pIndexMap.get(); }
  std::size_t GetNumPoints() const { return m_xVec.size(); }

  // Where the primary-sweep index lies in this run: an exact vertex, or the two vertices that
  // bracket it. False when the run does not cover it. The segment index is left to the caller.
  bool Resolve(PrimarySweepResolveInfo& info, long sweepIndex) const;
  // The primary-sweep index of a vertex (between two reduced vertices: the higher one's).
  bool GetPrimarySweepIndex(long& sweepIndex, unsigned vertex) const;

  std::vector<double> m_xVec;
  std::vector<double> m_yVec;
  std::vector<geom::CPos2D> m_arrowPositions;
  std::vector<geom::CPos2D> m_arrowDirections;
  int m_primarySweepOffset = 0;
  std::unique_ptr<IndexMap> m_pIndexMap;
  std::unique_ptr<SweepPairs> m_pSortedSegIdPrSwpIdVec;
};
