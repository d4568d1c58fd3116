#include "interaction/SelectionModeDragState.h"

#include "interaction/SelectionMode.h"
#include "interaction/SelectionStateAccess.h"
#include "mfc/wnd/CWnd.h"
#include "plot/IDraggable.h"
#include "plot/IPlotView.h"
#include "probes/ZeroCheck.h"
#include "win32/WinInput.h"

using namespace selection_state;

SelectionModeDragState::SelectionModeDragState(SelectionMode& mode) : m_pMode(&mode) {}

SelectionModeDragState::~SelectionModeDragState() = default;

void SelectionModeDragState::SetDraggable(std::unique_ptr<IDraggable> draggable) {
  if (m_pDraggable) {
    PLOT_CHECK_ZERO();
    return;  // the one given is deleted here
  }
  m_pDraggable = std::move(draggable);
}

int SelectionModeDragState::GetCursorCode() const {
  return m_pDraggable ? m_pDraggable->GetCursorCode() : state_cursor::kArrow;
}

void SelectionModeDragState::OnLButtonDown(int x, int y, UINT) {
  CWnd* window = WindowOf(m_pMode->GetView());
  if (!m_pDraggable || !window) return;
  m_x = x;
  m_y = y;
  window->SetCapture();
  m_bDragging = true;
  m_pDraggable->BeginDrag(x, y, RefreshContextOf(m_pMode->GetView()));
}

void SelectionModeDragState::OnMouseMove(int x, int y) {
  if (!m_bDragging) return;
  m_x = x;
  m_y = y;
  IPlotView& view = m_pMode->GetView();
  m_pDraggable->Drag(x, y, RefreshContextOf(view), &view);
}

void SelectionModeDragState::OnLButtonUp(int x, int y) {
  if (m_bDragging) {
    m_x = x;
    m_y = y;
    m_pDraggable->EndDrag(x, y, RefreshContextOf(m_pMode->GetView()), false);
    ReleaseCapture();
  }
  ReturnToIdle();
}

// Escape cancels the drag; so does any other key that reaches the state (the selection mode
// keeps the arrows and Delete): a drag left half done would keep the capture and the dragged
// item's feedback for good.
void SelectionModeDragState::OnKeyDown(UINT, UINT) { CancelDrag(); }

void SelectionModeDragState::CancelDrag() {
  if (!m_bDragging) return;
  m_pDraggable->EndDrag(m_x, m_y, RefreshContextOf(m_pMode->GetView()), true);
  ReleaseCapture();
  ReturnToIdle();
}

void SelectionModeDragState::ReturnToIdle() {
  m_pDraggable.reset();
  m_bDragging = false;
  m_pMode->SetClickWaitState();
}
