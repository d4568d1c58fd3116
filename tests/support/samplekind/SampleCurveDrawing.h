/*
 * Acts as the receiving end of a curve build, keeping its results in public members that tests can
 * inspect. Segments accumulate until ClearRenderData, while region, circle and arc records are
 * replaced by each delivery. Queries about vertices and points are answered from the stored
 * segments. Those about render data, depth and trace type return fixed values, as nothing is
 * drawn.
 */
#pragma once
// The sample kind's curve drawing: it records what the curve build pipeline hands it
// (segments with their offsets or index maps, record lists, the split flag) and draws nothing.
#include <vector>

#include "kxcore/records/ArcParam.h"
#include "kxcore/records/CircleParam.h"
#include "kxcore/records/RegionParam.h"
#include "plot/ICurveDrawing.h"
#include "support/samplekind/SampleDrawing.h"

// The source and the group are plain pointers that this class does not delete, so they must
// outlive their use here.
class SampleCurveDrawing : public SampleDrawing, public ICurveDrawing {
 public:
  // One run of points, with x and y of equal length. The reduced flag decides how a vertex leads
  // back to its sample: through map when set, otherwise as offset plus vertex.
  struct Segment {
    std::vector<double> x;
    std::vector<double> y;
    bool reduced = false;
    long offset = 0;  // sample of the first point when not reduced
    // Vertex to sample; filled for reduced segments and left empty for the others.
    ReducedIndexMap map;
  };

  SampleCurveDrawing(long id, ICurveDataSource& source, IPlotDoc* doc,
                     ICurveGroup* group = nullptr);
  // A curve without a source (for tests that never build it).
  explicit SampleCurveDrawing(long id, ICurveDataSource* source = nullptr, IPlotDoc* doc = nullptr,
                              ICurveGroup* group = nullptr);
  ~SampleCurveDrawing() override;

  ICurveDataSource* GetCurveDataSource() const override { return m_curve; }
  const ICurveGroup* GetCurveGroup() const override { return m_group; }
  ICurveGroup* GetCurveGroupForEdit() override { return m_group; }
  // SampleCurveMediator calls this when the curve is added to it, which replaces any group given
  // to the constructor.
  void SetCurveGroup(ICurveGroup* group) { m_group = group; }
  void ClearRenderData() override;
  // Depends on segments alone: a build that delivers just regions, circles or arcs still leaves
  // this true.
  bool NeedsRebuilding() const override { return m_segments.empty(); }
  void AddReducedSegment(CurveBuildContext* context, const ReducedIndexMap& indexMap,
                         unsigned first, unsigned last, const std::vector<double>& xVals,
                         const std::vector<double>& yVals) override;
  void AddSegment(CurveBuildContext* context, long offset, unsigned first, unsigned last,
                  const std::vector<double>& xVals, const std::vector<double>& yVals) override;
  // Assigns instead of appending, so a second delivery before a clear replaces the first. Circles
  // and arcs work the same way.
  void AddRegionData(CurveBuildContext*, const std::vector<RegionParam>& records) override {
    m_regions = records;
  }
  void AddCircleData(CurveBuildContext*, const std::vector<CircleParam>& records) override {
    m_circles = records;
  }
  void AddArcData(CurveBuildContext*, const std::vector<ArcParam>& records) override {
    m_arcs = records;
  }
  unsigned GetNumSegments() const override { return static_cast<unsigned>(m_segments.size()); }
  // Sets the pointer to null as well as returning false, so a caller never keeps a stale one.
  bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned) const override {
    out = nullptr;
    return false;
  }
  // Passing false for exact makes no difference here, because the implementation ignores that
  // argument.
  bool GetSegmentAndVertex(unsigned& vertex, unsigned& segment, long sweepIndex) const override {
    return GetSegmentVertexRange(vertex, segment, sweepIndex, false);
  }
  // Exact matches only: the sample kind does not bracket.
  bool GetSegmentVertexRange(unsigned& vertex, unsigned& segment, long sweepIndex,
                             bool exact) const override;
  bool ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info, long sweepIndex) const override;
  unsigned GetAllPoints(std::vector<double>& xVals, std::vector<double>& yVals) const override;
  float GetDepth() const override { return 0.0f; }
  TraceType GetCurveAttributeValue() const override { return TRACE_CONTINUOUS; }
  AString GetCurveName() const override { return GetName(); }
  void GetTooltipText(std::vector<AString>&) const override {}
  // Constant, whatever has been stored; NeedsRebuilding is the query that follows the segments.
  bool IsBuilt() const override { return true; }
  // Logs each call, repeats included, and returns the new flag, not the previous one.
  bool SetSecondaryFlag(bool flag) override {
    m_secondaryCalls.push_back(flag);
    return m_secondaryFlag = flag;
  }
  bool GetTraceStateFlag() const override { return m_traceState; }
  bool SetTraceStateFlag(bool flag) override { return m_traceState = flag; }

  std::vector<Segment> m_segments;
  std::vector<RegionParam> m_regions;
  std::vector<CircleParam> m_circles;
  std::vector<ArcParam> m_arcs;
  // Flags in call order. ClearRenderData resets m_secondaryFlag but leaves this history alone.
  std::vector<bool> m_secondaryCalls;
  bool m_secondaryFlag = false;
  int m_clearCalls = 0;

 private:
  ICurveDataSource* m_curve;
  ICurveGroup* m_group;
  bool m_traceState = false;
};
