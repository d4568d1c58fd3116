#pragma once
// A probe on one of a curve's points: the point's index within its segment, the segment's tag
// and the point's index in the curve. Its tooltip is the curve's name lines.
#include "plot/IPlotProbeHit.h"
#include "plot/PlotApi.h"

class ICurveDrawing;

class PLOT_API ProbeVertexHit : public IPlotProbeHit {
 public:
  ProbeVertexHit(ICurveDrawing* curve, long indexInSegment, long segmentTag, long pointIndex)
      : m_indexInSegment(indexInSegment),
        m_segmentTag(segmentTag),
        m_pointIndex(pointIndex),
        m_pCurve(curve) {}
  ~ProbeVertexHit() override;

  // False for a null curve.
  bool GetTooltip(std::vector<AString>& lines) const override;
  std::unique_ptr<IPlotProbeHit> Clone() const override;
  void Accept(IPlotProbeHitVisitor& visitor) override;

  ICurveDrawing* GetCurve() const { return m_pCurve; }
  long GetIndexInSegment() const { return m_indexInSegment; }
  long GetSegmentTag() const { return m_segmentTag; }
  long GetPointIndex() const { return m_pointIndex; }

 private:
  long m_indexInSegment;
  long m_segmentTag;
  long m_pointIndex;
  ICurveDrawing* m_pCurve;
};
