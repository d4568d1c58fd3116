/*
 * Stores copies of the points a curve build delivers and finds them again by sample index.
 * AddSegment and AddReducedSegment append to m_segments, the first noting where the run starts and
 * the second keeping an index map. GetSegmentVertexRange reads either form to turn a sweep index
 * into a segment and vertex, and ResolvePrimarySweepIndex builds on it. ClearRenderData empties
 * the store so that the next build does not add to the old one.
 */
#include "support/samplekind/SampleCurveDrawing.h"

#include "datamodel/PrimarySweepResolveInfo.h"
#include "plot/ICurveDataSource.h"

SampleCurveDrawing::SampleCurveDrawing(long id, ICurveDataSource& source, IPlotDoc* doc,
                                       ICurveGroup* group)
    : SampleCurveDrawing(id, &source, doc, group) {}

SampleCurveDrawing::SampleCurveDrawing(long id, ICurveDataSource* source, IPlotDoc* doc,
                                       ICurveGroup* group)
    : SampleDrawing(id, source, doc, Kind::kCurve, L"curve"), m_curve(source), m_group(group) {}

SampleCurveDrawing::~SampleCurveDrawing() = default;

// The log in m_secondaryCalls and the trace state survive, so a test can still check them after a
// rebuild.
void SampleCurveDrawing::ClearRenderData() {
  ++m_clearCalls;
  m_segments.clear();
  m_regions.clear();
  m_circles.clear();
  m_arcs.clear();
  m_secondaryFlag = false;
}

void SampleCurveDrawing::AddReducedSegment(CurveBuildContext*, const ReducedIndexMap& indexMap,
                                           unsigned first, unsigned last,
                                           const std::vector<double>& xVals,
                                           const std::vector<double>& yVals) {
  // Both ends are included, hence the + 1: first 2 and last 4 copy three points. The caller must
  // keep last below the size of both vectors.
  Segment s{.x = {xVals.begin() + first, xVals.begin() + last + 1},
            .y = {yVals.begin() + first, yVals.begin() + last + 1},
            .reduced = true,
            .map = indexMap};
  m_segments.push_back(std::move(s));
}

void SampleCurveDrawing::AddSegment(CurveBuildContext*, long offset, unsigned first, unsigned last,
                                    const std::vector<double>& xVals,
                                    const std::vector<double>& yVals) {
  Segment s;
  s.x.assign(xVals.begin() + first, xVals.begin() + last + 1);
  s.y.assign(yVals.begin() + first, yVals.begin() + last + 1);
  // Moves the offset to the first copied point: offset 100 with first 3 stores 103, the sample of
  // vertex 0.
  s.offset = offset + static_cast<long>(first);
  m_segments.push_back(std::move(s));
}

// The first segment holding the sample wins; on failure both outputs stay unchanged.
bool SampleCurveDrawing::GetSegmentVertexRange(unsigned& vertex, unsigned& segment, long sweepIndex,
                                               bool) const {
  for (unsigned i = 0; i < m_segments.size(); ++i) {
    const Segment& s = m_segments[i];
    if (!s.reduced) {
      // With offset 103 and three points the segment covers 103 to 105, so sweep index 104 gives
      // vertex 1.
      if (sweepIndex >= s.offset && sweepIndex < s.offset + static_cast<long>(s.x.size())) {
        vertex = static_cast<unsigned>(sweepIndex - s.offset);
        segment = i;
        return true;
      }
      continue;
    }
    // The map leads from vertex to sample, so the search for a sample has to walk its entries. A
    // sample dropped by the reduction is not found.
    for (const auto& [v, sample] : s.map) {
      if (static_cast<long>(sample) == sweepIndex) {
        vertex = v;
        segment = i;
        return true;
      }
    }
  }
  return false;
}

bool SampleCurveDrawing::ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info,
                                                  long sweepIndex) const {
  unsigned vertex = 0, segment = 0;
  if (!GetSegmentVertexRange(vertex, segment, sweepIndex, true)) return false;
  info.m_segmentIndex = segment;
  // An exact match has no neighbours to lie between, so both ends get the same vertex and sweep
  // index.
  info.m_segmentVertexIndex[0] = info.m_segmentVertexIndex[1] = vertex;
  info.m_primarySweepIndex[0] = info.m_primarySweepIndex[1] = sweepIndex;
  return true;
}

// Appends to the vectors without clearing them; the count covers just the points added by this
// call.
unsigned SampleCurveDrawing::GetAllPoints(std::vector<double>& xVals,
                                          std::vector<double>& yVals) const {
  unsigned n = 0;
  for (const Segment& s : m_segments) {
    xVals.insert(xVals.end(), s.x.begin(), s.x.end());
    yVals.insert(yVals.end(), s.y.begin(), s.y.end());
    n += static_cast<unsigned>(s.x.size());
  }
  return n;
}
