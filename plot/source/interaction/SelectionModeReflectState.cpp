/*
 * Forwards mouse events to a private copy of the pressed hit, which does the actual work. SetHit
 * must come first; the press, moves and double click then reach the copy as long as the view
 * offers a refresh context. The release ends the state: it drops the copy and returns the mode to
 * click-wait.
 */
#include "interaction/SelectionModeReflectState.h"

#include "interaction/SelectionMode.h"
#include "interaction/SelectionStateAccess.h"
#include "kxcore/diag/Assert.h"
#include "plot/BaseProbeReflectionHit.h"
#include "plot/IPlotRefreshContext.h"

using namespace selection_state;

SelectionModeReflectState::SelectionModeReflectState(SelectionMode& mode) : m_pMode(&mode) {}

SelectionModeReflectState::~SelectionModeReflectState() = default;

void SelectionModeReflectState::SetHit(const BaseProbeReflectionHit& hit) {
  KX_ASSERT(m_pDelegate == 0);
  // The state owns its own copy, so the caller's hit may go away after the call. The cast relies
  // on Clone returning the same kind of hit it was called on.
  std::unique_ptr<IPlotProbeHit> copy = hit.Clone();
  m_pDelegate.reset(static_cast<BaseProbeReflectionHit*>(copy.release()));
}

int SelectionModeReflectState::GetCursorCode() const {
  if (!KX_ASSERT(m_pDelegate)) return state_cursor::kArrow;
  int cursor = state_cursor::kArrow;
  // The hit's answer counts only when it returns true; otherwise the arrow is shown, whatever it
  // wrote to the variable.
  return m_pDelegate->GetCursorCode(cursor) ? cursor : state_cursor::kArrow;
}

void SelectionModeReflectState::OnLButtonDown(int x, int y, UINT flags) {
  IPlotRefreshContext* context = RefreshContextOf(m_pMode->GetView());
  if (m_pDelegate && context) m_pDelegate->OnButtonDown(x, y, flags, *context);
}

void SelectionModeReflectState::OnMouseMove(int x, int y) {
  IPlotRefreshContext* context = RefreshContextOf(m_pMode->GetView());
  if (m_pDelegate && context) m_pDelegate->OnMouseMove(x, y, *context);
}

void SelectionModeReflectState::OnLButtonDblClk(int x, int y) {
  IPlotRefreshContext* context = RefreshContextOf(m_pMode->GetView());
  if (m_pDelegate && context) m_pDelegate->OnDoubleClick(x, y, *context);
}

void SelectionModeReflectState::OnLButtonUp(int x, int y) {
  IPlotRefreshContext* context = RefreshContextOf(m_pMode->GetView());
  if (m_pDelegate && context) m_pDelegate->OnButtonUp(x, y, *context);
  // Runs even when no context was available for the release, so the state cannot stay busy and the
  // mode still gets its next press.
  m_pDelegate.reset();
  m_pMode->SetClickWaitState();
}
