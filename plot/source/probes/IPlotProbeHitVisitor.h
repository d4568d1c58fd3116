#pragma once
// Double dispatch over the hit classes. A hit derived from another hit class is visited through
// its own overload, never its base's; the reflection hits and the scroller thumb are visited
// through their bases.
#include "plot/PlotApi.h"

// The hit classes with an overload of their own, in the interface's order. The row-number hit
// comes first and apart: the interface answers it itself; a visitor answers each of the others.
#define PLOT_PROBE_HIT_KINDS_ANSWERED_BY_VISITOR(X) \
  X(BaseProbeReflectionHit)                         \
  X(BaseProbeDraggableHit)                          \
  X(CProbeTableScrollBarHit)                        \
  X(CProbeMarkerHit)                                \
  X(CProbeCellHit)                                  \
  X(CProbeColumnHeaderHit)                          \
  X(CProbeGridLineHit)                              \
  X(CProbeLegendMarkerHit)                          \
  X(ProbeLegendCurveHit)                            \
  X(ProbeRepositionHit)                             \
  X(ProbeDrawingHit)                                \
  X(ProbeResizeHit)                                 \
  X(ProbeVertexHit)                                 \
  X(ProbeHeaderHit)                                 \
  X(ProbeXMarkerHit)                                \
  X(ProbeCurveHit)
#define PLOT_PROBE_HIT_KINDS(X) X(CProbeRowNumHit) PLOT_PROBE_HIT_KINDS_ANSWERED_BY_VISITOR(X)

#define PLOT_PROBE_HIT_DECLARE_CLASS(Kind) class Kind;
#define PLOT_PROBE_HIT_DECLARE_VISIT(Kind) virtual void Visit(Kind& hit) = 0;
#define PLOT_PROBE_HIT_OVERRIDE_VISIT(Kind) void Visit(Kind& hit) override;

// In a visitor that answers every kind itself: an override of each Visit and of VisitOther,
// defined in its source. Written as a declaration (with the closing semicolon).
#define PLOT_PROBE_HIT_VISITOR_OVERRIDES              \
  PLOT_PROBE_HIT_KINDS(PLOT_PROBE_HIT_OVERRIDE_VISIT) \
  void VisitOther(IPlotProbeHit& hit) override

PLOT_PROBE_HIT_KINDS(PLOT_PROBE_HIT_DECLARE_CLASS)
class IPlotProbeHit;

class PLOT_API IPlotProbeHitVisitor {
 public:
  virtual ~IPlotProbeHitVisitor();
  virtual void Visit(CProbeRowNumHit& hit);
  PLOT_PROBE_HIT_KINDS_ANSWERED_BY_VISITOR(PLOT_PROBE_HIT_DECLARE_VISIT)
  // No hit class calls it; every visitor still answers it.
  virtual void VisitOther(IPlotProbeHit& hit) = 0;
};
