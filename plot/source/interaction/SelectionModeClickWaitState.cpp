/*
 * Turns mouse messages into probe hits and lets the class of each hit decide, through the visitor
 * overloads, what happens next. A press stores its position and flags, lets the hit choose the
 * cursor, then lets it select a drawing or make another state current, and replays the stored
 * press into that state. A double click runs through the same overloads with m_bDoubleClick set;
 * an overload that consumes it raises m_bDoubleClickHandled, otherwise the selection manager gets
 * it. A mouse move uses other visitors, for cursor and highlight, and never reaches the overloads
 * here.
 */
#include "interaction/SelectionModeClickWaitState.h"

#include <list>
#include <vector>

#include "engine/PlotUtils.h"
#include "interaction/SelectionMode.h"
#include "interaction/SelectionModeHitCursor.h"
#include "interaction/SelectionModeHoverHighlighter.h"
#include "interaction/SelectionStateAccess.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/view/CView3D.h"
#include "plot/BaseProbeDraggableHit.h"
#include "plot/BaseProbeReflectionHit.h"
#include "plot/ICurveDrawing.h"
#include "plot/IDraggable.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotView.h"
#include "plot/ISelectionManager.h"
#include "plot/ProbeXMarkerHit.h"
#include "probes/CProbeMarkerHit.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeDrawingHit.h"
#include "probes/ProbeHeaderHit.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/ProbeVertexHit.h"
#include "tables/CProbeCellHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeGridLineHit.h"
#include "tables/CProbeLegendMarkerHit.h"
#include "tables/CProbeRowNumHit.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/ProbeLegendCurveHit.h"

namespace {

// The curve drawing of a curve hit as a plot drawing.
const IPlotDrawing* CurveAsDrawing(ICurveDrawing* curve) {
  // Gives null both for a null curve and for a curve that is not an IPlotDrawing; SelectDrawing
  // ignores null, so neither case disturbs the selection.
  return dynamic_cast<const IPlotDrawing*>(curve);
}

}  // namespace

// The mode must already have its machine and view set, because both are read here.
SelectionModeClickWaitState::SelectionModeClickWaitState(SelectionMode& mode)
    : m_pHitCursor(std::make_unique<SelectionModeHitCursor>(mode.GetMachine())), m_pMode(&mode) {
  m_tooltip.Create(mode.GetView().GetView3D());
}

// Defined here, where SelectionModeHitCursor is complete: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
SelectionModeClickWaitState::~SelectionModeClickWaitState() = default;

int SelectionModeClickWaitState::GetCursorCode() const { return m_pHitCursor->GetCursorCode(); }

void SelectionModeClickWaitState::OnMouseMove(int x, int y) {
  IPlotView& view = m_pMode->GetView();
  std::unique_ptr<IPlotProbeHit> hit = view.ProbeHit(x, y);
  if (hit) {
    // While the view is interacting the cursor kind stays as it was, but tooltip and highlight
    // still follow the mouse.
    if (!view.IsInteracting()) hit->Accept(*m_pHitCursor);
    std::vector<AString> lines;
    if (hit->GetTooltip(lines) && !lines.empty()) {
      m_tooltip.SetLines(lines);
      m_tooltip.Show(CPoint(x, y), view.GetPlotDoc().GetGlobalPlotScaleFactor());
    } else {
      m_tooltip.Hide();
    }
    m_pMode->GetHoverHighlighter().HighlightHit(*hit);
    return;
  }
  m_tooltip.Hide();
  if (!view.IsInteracting()) m_pHitCursor->SetCursorCode(state_cursor::kArrow);
  m_pMode->GetHoverHighlighter().ClearHighlight();
}

void SelectionModeClickWaitState::OnLButtonDown(int x, int y, UINT flags) {
  // The visitor overloads receive only the hit, so the position and flags are kept here for
  // PressCurrentState to pass on.
  m_x = x;
  m_y = y;
  m_flags = flags;
  IPlotView& view = m_pMode->GetView();
  std::unique_ptr<IPlotProbeHit> hit = view.ProbeHit(x, y);
  IPlotDoc& doc = view.GetPlotDoc();
  // The trace selection is rebuilt around the dispatch: cleared here, then derived at the end from
  // the curve drawings selected by then. Doing both steps first would miss what the dispatch
  // changes.
  doc.DeselectTraces();
  if (hit) {
    // The cursor visitor goes first, since the second dispatch can make another state current and
    // run its press.
    hit->Accept(*m_pHitCursor);
    hit->Accept(*this);
  } else {
    m_pMode->GetSelectionManager().MouseDownOnEmptyArea(PlotUtils::IsControlKeyDown());
    m_pHitCursor->SetCursorCode(state_cursor::kArrow);
  }
  doc.SelectTracesOfSelectedCurveDrawings();
}

void SelectionModeClickWaitState::OnLButtonDblClk(int x, int y) {
  m_bDoubleClick = true;
  std::unique_ptr<IPlotProbeHit> hit = m_pMode->GetView().ProbeHit(x, y);
  if (hit) hit->Accept(*this);
  // Runs when nothing was hit or no overload consumed the double click. On a table cell, for
  // example, MoveBy returns at once, the flag stays false and the selection manager acts; a scroll
  // bar hit raises the flag and prevents that.
  if (!m_bDoubleClickHandled) m_pMode->GetSelectionManager().HandleSelectionDoubleClick();
  // Both flags must be down before the next message: a leftover m_bDoubleClick would make a press
  // on a resize handle or a cell return without acting.
  m_bDoubleClick = false;
  m_bDoubleClickHandled = false;
}

void SelectionModeClickWaitState::SelectDrawing(const IPlotDrawing* drawing) {
  if (drawing) m_pMode->GetSelectionManager().SetSelection(*drawing, PlotUtils::IsControlKeyDown());
}

void SelectionModeClickWaitState::PressCurrentState() {
  IUIInteractor& state = m_pMode->GetCurrentState();
  // A state that finished at once has handed control back here.
  if (&state != this) state.OnLButtonDown(m_x, m_y, m_flags);
}

// Serves the table and legend parts. Unlike the ProbeRepositionHit overload it selects nothing
// itself before the moving state gets the press.
void SelectionModeClickWaitState::MoveBy(ProbeRepositionHit& hit) {
  if (m_bDoubleClick) return;
  m_pMode->SetMovingState(hit);
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(CProbeRowNumHit& hit) { MoveBy(hit); }

// A double click is also delivered as a press of the reflect state, then marked handled so that
// the selection manager does not act on it too.
void SelectionModeClickWaitState::Visit(BaseProbeReflectionHit& hit) {
  m_pMode->SetReflectState(hit);
  PressCurrentState();
  if (m_bDoubleClick) m_bDoubleClickHandled = true;
}

void SelectionModeClickWaitState::Visit(BaseProbeDraggableHit& hit) {
  ISelectionManager& selection = m_pMode->GetSelectionManager();
  std::list<const IPlotDrawing*> before;
  // Taken before the press, because the press may change the selection. On a double click an
  // unchanged set counts as handled: {A} before and {A} after stops there, while {A} turning into
  // {B} leaves the flag false and HandleSelectionDoubleClick runs on the new selection.
  selection.GetCurrentSelection(before);
  m_pMode->SetDragState(hit.CreateDraggable());
  PressCurrentState();
  std::list<const IPlotDrawing*> after;
  selection.GetCurrentSelection(after);
  if (m_bDoubleClick) m_bDoubleClickHandled = PlotUtils::IsSameDrawingSet(before, after);
}

void SelectionModeClickWaitState::Visit(CProbeTableScrollBarHit& hit) {
  m_pMode->SetClickScrollBarState(hit);
  IUIInteractor& state = m_pMode->GetCurrentState();
  if (m_bDoubleClick) {
    // Forwarded as a double click, not as a press. Without the comparison, a current state that is
    // this one would re-enter OnLButtonDblClk.
    if (&state != this) state.OnLButtonDblClk(m_x, m_y);
    m_bDoubleClickHandled = true;
    return;
  }
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(CProbeMarkerHit& hit) {
  if (m_bDoubleClick) return;
  // Selected before the drag state gets the press, so the drag begins with the selection already
  // updated.
  SelectDrawing(hit.GetMarkerDrawing());
  m_pMode->SetDragState(hit.CreateDraggable());
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(CProbeCellHit& hit) { MoveBy(hit); }

void SelectionModeClickWaitState::Visit(CProbeColumnHeaderHit& hit) { MoveBy(hit); }

void SelectionModeClickWaitState::Visit(CProbeGridLineHit& hit) {
  if (m_bDoubleClick) return;
  // Other grid line hits leave the selection alone, yet still go on to the grid-line state.
  if (hit.IsWholeTableSelection()) SelectDrawing(hit.GetTableDrawing());
  m_pMode->SetDragGridLineState(hit);
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(CProbeLegendMarkerHit& hit) { MoveBy(hit); }

void SelectionModeClickWaitState::Visit(ProbeLegendCurveHit& hit) { MoveBy(hit); }

void SelectionModeClickWaitState::Visit(ProbeRepositionHit& hit) {
  if (m_bDoubleClick) return;
  SelectDrawing(hit.GetDrawing());
  m_pMode->SetMovingState(hit);
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(ProbeDrawingHit& hit) {
  if (m_bDoubleClick) return;
  // The hit carries only an ID, so the document looks the drawing up. No other state is entered:
  // the press ends with the selection.
  SelectDrawing(m_pMode->GetView().GetPlotDoc().GetDrawingByID(hit.GetDrawingID()));
}

void SelectionModeClickWaitState::Visit(ProbeResizeHit& hit) {
  if (m_bDoubleClick) return;
  m_pMode->SetResizingState(hit);
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(ProbeVertexHit& hit) {
  if (!m_bDoubleClick) SelectDrawing(CurveAsDrawing(hit.GetCurve()));
}

void SelectionModeClickWaitState::Visit(ProbeHeaderHit& hit) {
  if (!m_bDoubleClick) SelectDrawing(hit.GetHeaderDrawing());
}

void SelectionModeClickWaitState::Visit(ProbeXMarkerHit& hit) {
  if (m_bDoubleClick) return;
  SelectDrawing(hit.GetXMarkerDrawing());
  // The marker stays selected, but this state remains current and no drag follows.
  if (hit.IsNoDrag()) return;
  m_pMode->SetDragState(hit.CreateDraggable());
  PressCurrentState();
}

void SelectionModeClickWaitState::Visit(ProbeCurveHit& hit) {
  if (!m_bDoubleClick) SelectDrawing(CurveAsDrawing(hit.GetCurve()));
}

// A new hit class that can be pressed needs its own overload here, and one in
// SelectionModeHitCursor unless the arrow suits it.
void SelectionModeClickWaitState::VisitOther(IPlotProbeHit&) {
  KX_FAIL("a probe hit class without its own visitor overload reached the click-wait state");
}
