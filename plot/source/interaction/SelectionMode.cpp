/*
 * Runs the selection tool as a state machine: mouse events go to the current state, which starts
 * as click-wait and changes through the Set...State methods. All states are created once and live
 * as long as the mode, so a change of state only redirects a non-owning pointer after handing the
 * new state its hit or draggable. The wheel, the arrow keys and Delete are handled here for every
 * state. A track record describes the latest press or entered state and is filled in by
 * RecordTrack.
 */
#include "interaction/SelectionMode.h"

#include "interaction/CSelectionModeClickScrollBar.h"
#include "interaction/CSelectionModeDragGridLineState.h"
#include "interaction/SelectionModeClickWaitState.h"
#include "interaction/SelectionModeDragState.h"
#include "interaction/SelectionModeHoverHighlighter.h"
#include "interaction/SelectionModeMovingState.h"
#include "interaction/SelectionModeReflectState.h"
#include "interaction/SelectionModeResizingState.h"
#include "kxcore/diag/Assert.h"
#include "plot/IDraggable.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotView.h"
#include "probes/ProbeRepositionHit.h"
#include "win32/WinMessages.h"

SelectionMode::SelectionMode(IUIFSM& machine, ISelectionManager& selection,
                             ISourceDrawingMapper* mapper, IPlotView& view)
    : m_pMachine(&machine), m_pView(&view), m_pSelection(&selection), m_pMapper(mapper) {
  // Each state is handed this object while it is still being built, so a state's constructor must
  // not rely on the current state or on the states created after it.
  m_pClickWait = std::make_unique<SelectionModeClickWaitState>(*this);
  m_pHighlighter = std::make_unique<SelectionModeHoverHighlighter>(machine);
  m_pMoving = std::make_unique<SelectionModeMovingState>(*this);
  m_pResizing = std::make_unique<SelectionModeResizingState>(*this);
  m_pReflect = std::make_unique<SelectionModeReflectState>(*this);
  m_pDrag = std::make_unique<SelectionModeDragState>(*this);
  m_pGridLine = std::make_unique<CSelectionModeDragGridLineState>(*this);
  m_pScrollBar = std::make_unique<CSelectionModeClickScrollBar>(*this);
  m_pCurrentState = m_pClickWait.get();
}

SelectionMode::~SelectionMode() {
  // Cleared first, so it never points at a destroyed state. The explicit order below holds
  // whatever the order of the member declarations, and the highlighter outlives all the states.
  m_pCurrentState = nullptr;
  m_pScrollBar.reset();
  m_pGridLine.reset();
  m_pDrag.reset();
  m_pReflect.reset();
  m_pResizing.reset();
  m_pMoving.reset();
  m_pClickWait.reset();
  m_pHighlighter.reset();
}

int SelectionMode::GetCursorCode() const { return m_pCurrentState->GetCursorCode(); }

void SelectionMode::OnMouseMove(int x, int y) { m_pCurrentState->OnMouseMove(x, y); }

void SelectionMode::OnLButtonUp(int x, int y) { m_pCurrentState->OnLButtonUp(x, y); }

void SelectionMode::OnLButtonDown(int x, int y, UINT flags) {
  // The record is of this press: one that no state takes over (empty space) reports the state
  // it stays in, not an earlier press's.
  m_lastTrack = TrackRecord();
  // The record is written before the press is passed on. A state entered during the press writes
  // its own record, which would be lost if this came afterwards.
  m_lastTrack.state = GetCurrentStateName();
  m_pCurrentState->OnLButtonDown(x, y, flags);
}

void SelectionMode::OnMouseWheel(int x, int y, short delta, UINT flags) {
  // The wheel goes to the view in every state, so it also works in the middle of a drag or track.
  m_pView->HandleMouseWheel(x, y, delta, flags);
}

void SelectionMode::OnLButtonDblClk(int x, int y) { m_pCurrentState->OnLButtonDblClk(x, y); }

void SelectionMode::OnKeyDown(UINT ch, UINT flags) {
  IPlotDoc& doc = m_pView->GetPlotDoc();
  switch (ch) {
    case VK_LEFT:
      // The ordinary marker and the X marker are both told to step; the up and down keys move only
      // the ordinary one between curves.
      doc.MoveMarkerToPreviousDataPoint();
      doc.MoveXMarkerToPreviousDataPoint();
      return;
    case VK_UP:
      doc.MoveMarkerToPreviousCurve();
      return;
    case VK_RIGHT:
      doc.MoveMarkerToNextDataPoint();
      doc.MoveXMarkerToNextDataPoint();
      return;
    case VK_DOWN:
      doc.MoveMarkerToNextCurve();
      return;
    case VK_DELETE:
      // A track holds the item Delete would destroy: ignored until it ends. A drag ends first,
      // as Escape ends it, so that nothing it holds is deleted under it.
      if (m_pCurrentState == m_pMoving.get() || m_pCurrentState == m_pResizing.get() ||
          m_pCurrentState == m_pGridLine.get())
        return;
      // The drag is cancelled while its item still exists; the deletion must not come first. In
      // the click-wait, reflect and scroll-bar states the deletion runs directly.
      if (m_pCurrentState == m_pDrag.get()) m_pDrag->CancelDrag();
      doc.DeleteSelection();
      return;
    default:
      // Keys not handled above, Escape among them, are left to the current state.
      m_pCurrentState->OnKeyDown(ch, flags);
  }
}

// Does not go through Enter, so the record of the track that has just ended can still be read
// afterwards.
void SelectionMode::SetClickWaitState() { m_pCurrentState = m_pClickWait.get(); }

void SelectionMode::SetMovingState(const ProbeRepositionHit& hit) {
  // The hit is set before the state becomes current, so the state never receives an event with the
  // hit of an earlier gesture. The other setters keep the same order.
  m_pMoving->SetHit(hit);
  Enter(m_pMoving.get());
}

void SelectionMode::SetResizingState(const ProbeResizeHit& hit) {
  m_pResizing->SetHit(hit);
  Enter(m_pResizing.get());
}

void SelectionMode::SetReflectState(const BaseProbeReflectionHit& hit) {
  m_pReflect->SetHit(hit);
  Enter(m_pReflect.get());
}

void SelectionMode::SetDragState(std::unique_ptr<IDraggable> draggable) {
  // Ownership of the draggable passes to the drag state.
  m_pDrag->SetDraggable(std::move(draggable));
  Enter(m_pDrag.get());
}

void SelectionMode::SetDragGridLineState(const CProbeGridLineHit& hit) {
  m_pGridLine->SetHit(hit);
  Enter(m_pGridLine.get());
}

void SelectionMode::SetClickScrollBarState(const CProbeTableScrollBarHit& hit) {
  m_pScrollBar->SetHit(hit);
  Enter(m_pScrollBar.get());
}

const char* SelectionMode::GetCurrentStateName() const {
  // The name is found by comparing pointers, so a new state needs an entry here as well; without
  // one, entering it would end in the failure report below.
  const std::pair<const IUIInteractor*, const char*> names[] = {{m_pClickWait.get(), "click-wait"},
                                                                {m_pMoving.get(), "moving"},
                                                                {m_pResizing.get(), "resizing"},
                                                                {m_pReflect.get(), "reflect"},
                                                                {m_pDrag.get(), "drag"},
                                                                {m_pGridLine.get(), "grid-line"},
                                                                {m_pScrollBar.get(), "scroll-bar"}};
  for (const auto& [state, name] : names)
    if (m_pCurrentState == state) return name;
  KX_FAIL("the selection mode's current state is one of its own");
  return "unknown";
}

void SelectionMode::Enter(IUIInteractor* state) {
  // The pointer is switched before the name is read, so the fresh record carries the new state's
  // name. Whatever an earlier track recorded is dropped.
  m_pCurrentState = state;
  m_lastTrack = TrackRecord();
  m_lastTrack.state = GetCurrentStateName();
}

void SelectionMode::RecordTrack(const CRect& rect, bool hasCancelFlag, bool cancelled) {
  // Leaves the state name as the press or Enter set it. It must therefore be called after the
  // state is entered, since entering clears the record.
  m_lastTrack.tracked = true;
  m_lastTrack.rect = rect;
  m_lastTrack.hasCancelFlag = hasCancelFlag;
  m_lastTrack.cancelled = cancelled;
}

// Every state other than click-wait counts as busy, the reflect and scroll-bar states included.
bool SelectionMode::IsBusy() const { return m_pCurrentState != m_pClickWait.get(); }
