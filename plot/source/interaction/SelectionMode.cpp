#include "interaction/SelectionMode.h"

#include "interaction/SelectionModeClickWaitState.h"
#include "interaction/SelectionModeHoverHighlighter.h"
#include "kxcore/diag/Assert.h"
#include "plot/IDraggable.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotView.h"

namespace {

constexpr UINT kKeyLeft = 0x25;
constexpr UINT kKeyUp = 0x26;
constexpr UINT kKeyRight = 0x27;
constexpr UINT kKeyDown = 0x28;
constexpr UINT kKeyDelete = 0x2E;

}  // namespace

SelectionMode::SelectionMode(IUIFSM& machine, ISelectionManager& selection,
                             ISourceDrawingMapper* mapper, IPlotView& view)
    : m_pMachine(&machine), m_pView(&view), m_pSelection(&selection), m_pMapper(mapper) {
  m_pClickWait = std::make_unique<SelectionModeClickWaitState>(*this);
  m_pHighlighter = std::make_unique<SelectionModeHoverHighlighter>(machine);
  m_pCurrentState = m_pClickWait.get();
}

SelectionMode::~SelectionMode() {
  m_pCurrentState = nullptr;
  m_pClickWait.reset();
  m_pHighlighter.reset();
}

int SelectionMode::GetCursorCode() const { return m_pCurrentState->GetCursorCode(); }

void SelectionMode::OnMouseMove(int x, int y) { m_pCurrentState->OnMouseMove(x, y); }

void SelectionMode::OnLButtonUp(int x, int y) { m_pCurrentState->OnLButtonUp(x, y); }

void SelectionMode::OnLButtonDown(int x, int y, UINT flags) {
  m_pCurrentState->OnLButtonDown(x, y, flags);
}

void SelectionMode::OnMouseWheel(int x, int y, short delta, UINT flags) {
  m_pView->HandleMouseWheel(x, y, delta, flags);
}

void SelectionMode::OnLButtonDblClk(int x, int y) { m_pCurrentState->OnLButtonDblClk(x, y); }

void SelectionMode::OnKeyDown(UINT ch, UINT flags) {
  IPlotDoc& doc = m_pView->GetPlotDoc();
  switch (ch) {
    case kKeyLeft:
      doc.MoveMarkerToPreviousDataPoint();
      doc.MoveXMarkerToPreviousDataPoint();
      return;
    case kKeyUp:
      doc.MoveMarkerToPreviousCurve();
      return;
    case kKeyRight:
      doc.MoveMarkerToNextDataPoint();
      doc.MoveXMarkerToNextDataPoint();
      return;
    case kKeyDown:
      doc.MoveMarkerToNextCurve();
      return;
    case kKeyDelete:
      // Not yet: a drag or track in progress is cancelled before the deletion with «moving and
      // dragging»; until then no such state is ever current here.
      doc.DeleteSelection();
      return;
    default:
      m_pCurrentState->OnKeyDown(ch, flags);
  }
}

void SelectionMode::SetClickWaitState() { m_pCurrentState = m_pClickWait.get(); }

// Not yet: the states of «moving and dragging»; until then each setter leaves click-wait
// current and the press that led here selects only.
void SelectionMode::SetMovingState(const ProbeRepositionHit&) { SetClickWaitState(); }

void SelectionMode::SetResizingState(const ProbeResizeHit&) { SetClickWaitState(); }

void SelectionMode::SetReflectState(const BaseProbeReflectionHit&) { SetClickWaitState(); }

void SelectionMode::SetDragState(std::unique_ptr<IDraggable>) { SetClickWaitState(); }

void SelectionMode::SetDragGridLineState(const CProbeGridLineHit&) { SetClickWaitState(); }

void SelectionMode::SetClickScrollBarState(const CProbeTableScrollBarHit&) { SetClickWaitState(); }

const char* SelectionMode::GetCurrentStateName() const {
  if (m_pCurrentState == m_pClickWait.get()) return "click-wait";
  KX_FAIL("the selection mode's current state is one of its own");
  return "unknown";
}
