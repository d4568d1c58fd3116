#pragma once
// Chooses the cursor kind for the item under the mouse and shows it. The kind it keeps is what
// the click-wait state answers on every set-cursor message.
#include "plot/PlotApi.h"
#include "probes/IPlotProbeHitVisitor.h"

class IUIFSM;

class PLOT_API SelectionModeHitCursor : public IPlotProbeHitVisitor {
 public:
  // Shows the arrow until told otherwise.
  explicit SelectionModeHitCursor(IUIFSM& machine);

  // Stores the kind and shows it at once.
  void SetCursorCode(int kind);
  int GetCursorCode() const { return m_cursorCode; }

  void Visit(CProbeRowNumHit& hit) override;
  void Visit(BaseProbeReflectionHit& hit) override;
  void Visit(BaseProbeDraggableHit& hit) override;
  void Visit(CProbeTableScrollBarHit& hit) override;
  void Visit(CProbeMarkerHit& hit) override;
  void Visit(CProbeCellHit& hit) override;
  void Visit(CProbeColumnHeaderHit& hit) override;
  void Visit(CProbeGridLineHit& hit) override;
  void Visit(CProbeLegendMarkerHit& hit) override;
  void Visit(ProbeLegendCurveHit& hit) override;
  void Visit(ProbeRepositionHit& hit) override;
  void Visit(ProbeDrawingHit& hit) override;
  void Visit(ProbeResizeHit& hit) override;
  void Visit(ProbeVertexHit& hit) override;
  void Visit(ProbeHeaderHit& hit) override;
  void Visit(ProbeXMarkerHit& hit) override;
  void Visit(ProbeCurveHit& hit) override;
  void VisitOther(IPlotProbeHit& hit) override;

 private:
  // A curve shows the pointer in its colour once built, else the highlight pointer.
  void ApplyCurveRule(const class ICurveDrawing* curve);

  IUIFSM* m_pMachine;
  int m_cursorCode;
};
