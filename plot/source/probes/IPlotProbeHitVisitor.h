#pragma once
// Double dispatch over the hit classes. A hit derived from another hit class is visited through
// its own overload, never its base's; the reflection hits and the scroller thumb are visited
// through their bases.
#include "plot/PlotApi.h"

class CProbeRowNumHit;
class BaseProbeReflectionHit;
class BaseProbeDraggableHit;
class CProbeTableScrollBarHit;
class CProbeMarkerHit;
class CProbeCellHit;
class CProbeColumnHeaderHit;
class CProbeGridLineHit;
class CProbeLegendMarkerHit;
class ProbeLegendCurveHit;
class ProbeRepositionHit;
class ProbeDrawingHit;
class ProbeResizeHit;
class ProbeVertexHit;
class ProbeHeaderHit;
class ProbeXMarkerHit;
class ProbeCurveHit;
class IPlotProbeHit;

class PLOT_API IPlotProbeHitVisitor {
 public:
  virtual ~IPlotProbeHitVisitor();
  virtual void Visit(CProbeRowNumHit& hit);
  virtual void Visit(BaseProbeReflectionHit& hit) = 0;
  virtual void Visit(BaseProbeDraggableHit& hit) = 0;
  virtual void Visit(CProbeTableScrollBarHit& hit) = 0;
  virtual void Visit(CProbeMarkerHit& hit) = 0;
  virtual void Visit(CProbeCellHit& hit) = 0;
  virtual void Visit(CProbeColumnHeaderHit& hit) = 0;
  virtual void Visit(CProbeGridLineHit& hit) = 0;
  virtual void Visit(CProbeLegendMarkerHit& hit) = 0;
  virtual void Visit(ProbeLegendCurveHit& hit) = 0;
  virtual void Visit(ProbeRepositionHit& hit) = 0;
  virtual void Visit(ProbeDrawingHit& hit) = 0;
  virtual void Visit(ProbeResizeHit& hit) = 0;
  virtual void Visit(ProbeVertexHit& hit) = 0;
  virtual void Visit(ProbeHeaderHit& hit) = 0;
  virtual void Visit(ProbeXMarkerHit& hit) = 0;
  virtual void Visit(ProbeCurveHit& hit) = 0;
  // No hit class calls it; every visitor still answers it.
  virtual void VisitOther(IPlotProbeHit& hit) = 0;
};
