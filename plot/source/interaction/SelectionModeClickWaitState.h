#pragma once
// The idle state of the selection mode. A mouse move probes the view, shows the cursor and the
// tooltip of what lies under the mouse and highlights what relates to it; a press selects what
// it hit and hands the press to the state for that kind of hit; a double click lets the hit
// handle it or passes it to the document.
#include <memory>

#include "interaction/PlotTooltip.h"
#include "interaction/UIModeState.h"
#include "plot/PlotApi.h"
#include "probes/IPlotProbeHitVisitor.h"

class IPlotDrawing;
class SelectionMode;
class SelectionModeHitCursor;

class PLOT_API SelectionModeClickWaitState : public UIModeState, public IPlotProbeHitVisitor {
 public:
  explicit SelectionModeClickWaitState(SelectionMode& mode);
  ~SelectionModeClickWaitState() override;

  // --- IUIInteractor
  int GetCursorCode() const override;
  void OnMouseMove(int x, int y) override;
  void OnLButtonUp(int, int) override {}
  void OnLButtonDown(int x, int y, UINT flags) override;
  void OnLButtonDblClk(int x, int y) override;

  const PlotTooltip& GetTooltip() const { return m_tooltip; }
  PlotTooltip& GetTooltipForEdit() { return m_tooltip; }

  // --- The press (and double-click) dispatch by hit class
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
  // Ctrl held at the press adds the drawing to the selection.
  void SelectDrawing(const IPlotDrawing* drawing);
  // The press of the state that a setter just made current, at the stored press.
  void PressCurrentState();
  // A moving-state hit: nothing during a double click.
  void MoveBy(ProbeRepositionHit& hit);

  std::unique_ptr<SelectionModeHitCursor> m_pHitCursor;
  SelectionMode* m_pMode;
  PlotTooltip m_tooltip;
  bool m_bDoubleClick = false;
  int m_x = 0;
  int m_y = 0;
  UINT m_flags = 0;
  bool m_bDoubleClickHandled = false;
};
