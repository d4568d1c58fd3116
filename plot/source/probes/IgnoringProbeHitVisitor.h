#pragma once
// A probe-hit visitor for those that act on a few kinds of hit: it passes over every kind its
// derived class does not override; the row-number hit keeps the interface's own answer.
#include "plot/PlotApi.h"
#include "probes/IPlotProbeHitVisitor.h"

class PLOT_API IgnoringProbeHitVisitor : public IPlotProbeHitVisitor {
 public:
  using IPlotProbeHitVisitor::Visit;
  void Visit(BaseProbeReflectionHit&) override {}
  void Visit(BaseProbeDraggableHit&) override {}
  void Visit(CProbeTableScrollBarHit&) override {}
  void Visit(CProbeMarkerHit&) override {}
  void Visit(CProbeCellHit&) override {}
  void Visit(CProbeColumnHeaderHit&) override {}
  void Visit(CProbeGridLineHit&) override {}
  void Visit(CProbeLegendMarkerHit&) override {}
  void Visit(ProbeLegendCurveHit&) override {}
  void Visit(ProbeRepositionHit&) override {}
  void Visit(ProbeDrawingHit&) override {}
  void Visit(ProbeResizeHit&) override {}
  void Visit(ProbeVertexHit&) override {}
  void Visit(ProbeHeaderHit&) override {}
  void Visit(ProbeXMarkerHit&) override {}
  void Visit(ProbeCurveHit&) override {}
  void VisitOther(IPlotProbeHit&) override {}
};
