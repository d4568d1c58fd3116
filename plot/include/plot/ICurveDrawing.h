#pragma once
// The drawing of one curve: what the curve build pipeline hands it (segments of normalised
// points, with or without a map back to the trace's samples; circle, arc and region records),
// and what the plot reads of it (segments, points, sweep-index resolution, the curve's look).
#include <map>
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/ICurveGroupMember.h"
#include "plot/IPlotDrawing.h"
#include "plot/PlotApi.h"
#include "plot/TraceType.h"

class ArcParam;
class CircleParam;
class CurveBuildContext;
class CurveSegmentRenderData;
class ICurveDataSource;
class RegionParam;
struct PrimarySweepResolveInfo;

class PLOT_API ICurveDrawing : public virtual IPlotDrawing, public virtual ICurveGroupMember {
 public:
  // Reduced point index within the segment -> sample index in the trace's columns.
  using ReducedIndexMap = std::map<unsigned, unsigned>;

  virtual ICurveDataSource* GetCurveDataSource() const = 0;
  // Called when a build starts: forget every segment.
  virtual void ClearRenderData() = 0;
  virtual bool NeedsRebuilding() const;
  // Points first..last of x and y, with the reducer's map back to the samples.
  virtual void AddReducedSegment(CurveBuildContext* context, const ReducedIndexMap& indexMap,
                                 unsigned first, unsigned last, const std::vector<double>& xVals,
                                 const std::vector<double>& yVals) = 0;
  // Points first..last of x and y; point i is sample offset + i.
  virtual void AddSegment(CurveBuildContext* context, long offset, unsigned first, unsigned last,
                          const std::vector<double>& xVals, const std::vector<double>& yVals) = 0;
  // Records of circle, arc and region columns; only the drawings of those traces take them.
  virtual void AddRegionData(CurveBuildContext* context, const std::vector<RegionParam>& records);
  virtual void AddCircleData(CurveBuildContext* context, const std::vector<CircleParam>& records);
  virtual void AddArcData(CurveBuildContext* context, const std::vector<ArcParam>& records);
  virtual unsigned GetNumSegments() const = 0;
  // False, and null, when the index is not below the count.
  virtual bool GetSegmentRenderData(const CurveSegmentRenderData*& out, unsigned index) const = 0;
  virtual bool GetSegmentAndVertex(unsigned& vertex, unsigned& segment, long sweepIndex) const = 0;
  virtual bool GetSegmentVertexRange(unsigned& vertex, unsigned& segment, long sweepIndex,
                                     bool exact) const = 0;
  virtual bool ResolvePrimarySweepIndex(PrimarySweepResolveInfo& info, long sweepIndex) const;
  // Appends every segment's points in order; the number of x values appended.
  virtual unsigned GetAllPoints(std::vector<double>& xVals, std::vector<double>& yVals) const = 0;
  virtual float GetDepth() const = 0;
  virtual TraceType GetCurveAttributeValue() const = 0;
  virtual AString GetCurveName() const = 0;
  virtual void GetTooltipText(std::vector<AString>& lines) const = 0;
  virtual bool IsBuilt() const = 0;
  // The drawing's split-by-reduction flag.
  virtual bool SetSecondaryFlag(bool flag) = 0;
  // Set from the plot owner's trace state by the display-type manager.
  virtual bool GetTraceStateFlag() const = 0;
  virtual bool SetTraceStateFlag(bool flag) = 0;
};
