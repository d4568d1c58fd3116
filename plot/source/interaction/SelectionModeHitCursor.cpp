/*
 * Maps the class of a probe hit, and sometimes its details, to a cursor kind, stores that kind and
 * shows it through the cursor manager. The stored kind has to match what is shown, because the
 * click-wait state returns it as its own cursor code; SetCursorCode updates both, while the curve
 * rule can set them separately. An overload that sets nothing leaves the previous cursor in place.
 * The click-wait state runs this visitor on a mouse move, unless the view is interacting, and
 * before it dispatches a press.
 */
#include "interaction/SelectionModeHitCursor.h"

#include "interaction/SelectionStateAccess.h"
#include "plot/BaseProbeDraggableHit.h"
#include "plot/BaseProbeReflectionHit.h"
#include "plot/CursorManager.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotView.h"
#include "plot/IUIFSM.h"
#include "plot/ProbeXMarkerHit.h"
#include "probes/ProbeCurveHit.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ProbeResizeHit.h"
#include "probes/ProbeVertexHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeGridLineHit.h"

namespace {

// Resize handles 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right,
// 6 bottom, 7 left.
constexpr int kResizeCursors[] = {state_cursor::kSizeNWSE, state_cursor::kSizeNESW,
                                  state_cursor::kSizeNWSE, state_cursor::kSizeNESW,
                                  state_cursor::kSizeNS,   state_cursor::kSizeWE,
                                  state_cursor::kSizeNS,   state_cursor::kSizeWE};

}  // namespace

// The arrow is only stored here; the cursor manager is first called by a later hit or
// SetCursorCode. The machine is not owned and must outlive this object.
SelectionModeHitCursor::SelectionModeHitCursor(IUIFSM& machine)
    : m_pMachine(&machine), m_cursorCode(state_cursor::kArrow) {}

void SelectionModeHitCursor::SetCursorCode(int kind) {
  m_cursorCode = kind;
  CursorManager::Instance().SetCursorForType(kind, &m_pMachine->GetView().GetPlotDoc());
}

// Keeps the cursor of whatever was hit before: coming from a cell, for example, the arrow stays.
void SelectionModeHitCursor::Visit(CProbeRowNumHit&) {}

void SelectionModeHitCursor::Visit(BaseProbeReflectionHit& hit) {
  int kind = 0;
  // When the hit answers false the previous cursor stays, and the 0 in kind is never used as a
  // cursor.
  if (hit.GetCursorCode(kind)) SetCursorCode(kind);
}

void SelectionModeHitCursor::Visit(BaseProbeDraggableHit& hit) {
  int kind = 0;
  if (hit.GetCursorCode(kind)) SetCursorCode(kind);
}

void SelectionModeHitCursor::Visit(CProbeTableScrollBarHit&) {
  SetCursorCode(state_cursor::kArrow);
}

void SelectionModeHitCursor::Visit(CProbeMarkerHit&) { SetCursorCode(state_cursor::kMarker); }

void SelectionModeHitCursor::Visit(CProbeCellHit&) { SetCursorCode(state_cursor::kArrow); }

void SelectionModeHitCursor::Visit(CProbeColumnHeaderHit& hit) {
  SetCursorCode(hit.GetTable() ? state_cursor::kHighlight : state_cursor::kArrow);
}

void SelectionModeHitCursor::Visit(CProbeGridLineHit& hit) {
  // A vertical line is dragged sideways and a horizontal one up or down, so the cursor runs across
  // the line.
  SetCursorCode(hit.IsVertical() ? state_cursor::kSizeWE : state_cursor::kSizeNS);
}

void SelectionModeHitCursor::Visit(CProbeLegendMarkerHit&) {
  SetCursorCode(state_cursor::kHighlight);
}

void SelectionModeHitCursor::Visit(ProbeLegendCurveHit&) {
  SetCursorCode(state_cursor::kHighlight);
}

void SelectionModeHitCursor::Visit(ProbeRepositionHit& hit) {
  // The hover cursor wins over movability: a movable item that asks for it shows the highlight
  // pointer, not the four-way one.
  if (hit.IsHoverCursor())
    SetCursorCode(state_cursor::kHighlight);
  else
    SetCursorCode(hit.IsMovable() ? state_cursor::kSizeAll : state_cursor::kArrow);
}

void SelectionModeHitCursor::Visit(ProbeDrawingHit&) { SetCursorCode(state_cursor::kHighlight); }

void SelectionModeHitCursor::Visit(ProbeResizeHit& hit) {
  const int handle = hit.GetHandle();
  // Guards the table index: handle 5 gives kSizeWE, while -1 or 8 falls back to the arrow instead
  // of reading outside the eight entries.
  const bool known = handle >= 0 && handle < static_cast<int>(std::size(kResizeCursors));
  SetCursorCode(known ? kResizeCursors[handle] : state_cursor::kArrow);
}

void SelectionModeHitCursor::Visit(ProbeVertexHit& hit) { ApplyCurveRule(hit.GetCurve()); }

void SelectionModeHitCursor::Visit(ProbeHeaderHit&) { SetCursorCode(state_cursor::kHighlight); }

void SelectionModeHitCursor::Visit(ProbeXMarkerHit& hit) {
  // Matches the press: the click-wait state only selects a no-drag marker and starts a drag for
  // the others.
  SetCursorCode(hit.IsNoDrag() ? state_cursor::kHighlight : state_cursor::kSizeWE);
}

void SelectionModeHitCursor::Visit(ProbeCurveHit& hit) { ApplyCurveRule(hit.GetCurve()); }

void SelectionModeHitCursor::VisitOther(IPlotProbeHit&) { SetCursorCode(state_cursor::kArrow); }

void SelectionModeHitCursor::ApplyCurveRule(const ICurveDrawing* curve) {
  // Stored directly, because the manager is then asked for a cursor that depends on the curve's
  // source; SetCursorCode would show the general kind instead. If the curve is null, not built or
  // has no source, the highlight kind below replaces this value.
  m_cursorCode = state_cursor::kCurve;
  const ICurveDataSource* source = curve ? curve->GetCurveDataSource() : nullptr;
  if (curve && curve->IsBuilt() && source) {
    CursorManager::Instance().SetCurveHitCursor(m_pMachine->GetView().GetPlotDoc(),
                                                source->GetID());
    return;
  }
  SetCursorCode(state_cursor::kHighlight);
}
