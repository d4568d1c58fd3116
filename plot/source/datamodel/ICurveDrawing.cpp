/*
 * Gives curve drawings fallback bodies that report a failure when reached, so a drawing must
 * override those that can be called on it. The Add fallbacks drop the records they are given.
 */
#include "plot/ICurveDrawing.h"

#include "datamodel/PrimarySweepResolveInfo.h"
#include "kxcore/diag/Assert.h"

bool ICurveDrawing::NeedsRebuilding() const {
  KX_ASSERT(!"Please implement ICurveDrawing::NeedsRebuilding");
  return false;
}

void ICurveDrawing::AddRegionData(CurveBuildContext*, const std::vector<RegionParam>&) {
  KX_FAIL("region records reach only the drawings of region traces");
}

void ICurveDrawing::AddCircleData(CurveBuildContext*, const std::vector<CircleParam>&) {
  KX_FAIL("circle records reach only the drawings of circle traces");
}

void ICurveDrawing::AddArcData(CurveBuildContext*, const std::vector<ArcParam>&) {
  KX_FAIL("arc records reach only the drawings of arc traces");
}

// After the assertion it still tries to answer through GetSegmentAndVertex. Both entries of each
// pair get the same value: sweep index 5 at segment 1, vertex 2 gives segment 1, vertices 2 and 2,
// sweep indices 5 and 5. If the lookup fails, info is untouched.
bool ICurveDrawing::ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info, long sweepIndex) const {
  KX_ASSERT(!"Implement ResolvePrimarySweepIndex!!!");
  unsigned vertex = 0, segment = 0;
  if (!GetSegmentAndVertex(vertex, segment, sweepIndex)) return false;
  info.m_segmentIndex = segment;
  info.m_segmentVertexIndex[0] = info.m_segmentVertexIndex[1] = vertex;
  info.m_primarySweepIndex[0] = info.m_primarySweepIndex[1] = sweepIndex;
  return true;
}
