/*
 * Owns the three interaction modes of a plot view and passes mouse, key and menu events to the
 * current one. m_pCurrentMode is a plain pointer to one of the owned modes; it starts at selection
 * and changes through the Set...Mode calls, which a mode can make through the machine reference it
 * was given. The drag report and the selection state name come from the selection mode, whichever
 * mode is current.
 */
#include "plot/BasicUIFSM.h"

#include "interaction/CDeltaMarkerMode.h"
#include "interaction/CMarkerMode.h"
#include "interaction/SelectionMode.h"
#include "interaction/SelectionModeClickWaitState.h"
#include "kxcore/diag/Assert.h"

BasicUIFSM::BasicUIFSM(IPlotView& view, ISelectionManager& selection, ISourceDrawingMapper* mapper,
                       IPlotSnapEngine*)
    : m_view(view) {
  m_pSelectionMode = std::make_unique<SelectionMode>(*this, selection, mapper, view);
  m_pMarkerMode = std::make_unique<CMarkerMode>(*this, view);
  m_pDeltaMarkerMode = std::make_unique<CDeltaMarkerMode>(*this, view);
  m_pCurrentMode = m_pSelectionMode.get();
}

BasicUIFSM::~BasicUIFSM() {
  // Cleared first, so that it does not point at a destroyed mode while the three are taken down.
  m_pCurrentMode = nullptr;
  m_pSelectionMode.reset();
  m_pMarkerMode.reset();
  m_pDeltaMarkerMode.reset();
}

void BasicUIFSM::OnMouseMove(int x, int y) { GetCurrentMode()->OnMouseMove(x, y); }

void BasicUIFSM::OnLButtonUp(int x, int y) { GetCurrentMode()->OnLButtonUp(x, y); }

void BasicUIFSM::OnLButtonDown(int x, int y, UINT flags) {
  GetCurrentMode()->OnLButtonDown(x, y, flags);
}

void BasicUIFSM::OnMouseWheel(int x, int y, short delta, UINT flags) {
  GetCurrentMode()->OnMouseWheel(x, y, delta, flags);
}

void BasicUIFSM::OnLButtonDblClk(int x, int y) { GetCurrentMode()->OnLButtonDblClk(x, y); }

void BasicUIFSM::OnKeyDown(UINT ch, UINT flags) { GetCurrentMode()->OnKeyDown(ch, flags); }

void BasicUIFSM::AddContextMenuItems(CMenu* popup) { GetCurrentMode()->AddContextMenuItems(popup); }

// The mode being left is not reset here; a marker mode that ends on Escape calls its own Reset
// before this.
void BasicUIFSM::SetSelectionMode() { m_pCurrentMode = m_pSelectionMode.get(); }

void BasicUIFSM::SetMarkerMode() { m_pCurrentMode = m_pMarkerMode.get(); }

void BasicUIFSM::SetDeltaMarkerMode() {
  // Entering the mode starts at the first end again and drops a half-placed delta marker with its
  // rubber band.
  m_pDeltaMarkerMode->Reset();
  m_pCurrentMode = m_pDeltaMarkerMode.get();
}

IUIInteractor* BasicUIFSM::GetCurrentMode() {
  KX_ASSERT(m_pCurrentMode);
  return m_pCurrentMode;
}

const IUIInteractor* BasicUIFSM::GetCurrentMode() const {
  KX_ASSERT(m_pCurrentMode);
  return m_pCurrentMode;
}

const char* BasicUIFSM::GetCurrentModeName() const {
  if (m_pCurrentMode == m_pMarkerMode.get()) return "marker";
  if (m_pCurrentMode == m_pDeltaMarkerMode.get()) return "delta-marker";
  return "selection";
}

bool BasicUIFSM::IsBusy() const {
  // The marker modes do not count as busy, even with the first delta end placed.
  return m_pCurrentMode == m_pSelectionMode.get() && m_pSelectionMode->IsBusy();
}

void BasicUIFSM::ForgetSnappedDrawings() {
  // Both are told, current or not, since either may still hold a snap from its last use.
  m_pMarkerMode->ForgetSnaps();
  m_pDeltaMarkerMode->ForgetSnaps();
}

const char* BasicUIFSM::GetSelectionStateName() const {
  return m_pSelectionMode->GetCurrentStateName();
}

BasicUIFSM::DragReport BasicUIFSM::GetDragReport() const {
  return m_pSelectionMode->GetLastTrack();
}

BasicUIFSM::TooltipWindow BasicUIFSM::GetTooltipWindow() const {
  // Outside the two marker modes the tooltip is the one of the selection mode's click-wait state.
  const PlotTooltip& tip = m_pCurrentMode == m_pMarkerMode.get() ? m_pMarkerMode->GetSnapTooltip()
                           : m_pCurrentMode == m_pDeltaMarkerMode.get()
                               ? m_pDeltaMarkerMode->GetSnapTooltip()
                               : m_pSelectionMode->GetClickWaitState().GetTooltip();
  return {.shown = tip.IsShown(),
          .lines = tip.GetLines(),
          .rect = tip.GetPlacedRect(),
          .fontHeight = tip.GetFontHeight()};
}
