/*
 * Handles the pointer, presses and keys for the marker modes, and leaves snapping and placing to
 * the derived Snap and PlaceMarker. m_pSubState decides who gets a mouse event: the mode itself
 * when it points at this, otherwise the scroll-bar state, until that hands back through
 * ReturnToIdle. An idle press goes to PlaceMarker first; only if that declines is the table under
 * it probed, and a scroll-bar hit calls back into Visit, which enters the scroll-bar state.
 */
#include "interaction/CBaseMarkerMode.h"

#include "engine/PlotMenuCommandIds.h"
#include "interaction/CBaseMarkerModeClickScrollBar.h"
#include "interaction/MarkerPlacement.h"
#include "interaction/SelectionStateAccess.h"
#include "kxface/menu/MenuFunctions.h"
#include "kxscene/view/CView3D.h"
#include "mfc/app/ModuleState.h"
#include "mfc/menu/CMenu.h"
#include "plot/BasePlotView.h"
#include "plot/CursorManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IPlotView.h"
#include "plot/IUIFSM.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "win32/WinMessages.h"

namespace {

// The snap tooltip stays put for moves of up to 4 pixels (squared distance 16).
constexpr long kTooltipStillDistance2 = 16;
// Lies farther off than the still distance: even a snap at (0, 0) has a squared distance of 20000,
// so the first tooltip shows.
const CPoint kNoTooltipPoint(-100, -100);

// One point for every marker mode of every view: the tooltip does not jump between them.
CPoint& LastTooltipPoint() {
  static CPoint point = kNoTooltipPoint;
  return point;
}

}  // namespace

CBaseMarkerMode::CBaseMarkerMode(IUIFSM& machine, IPlotView& view)
    : m_pView(&view),
      m_pMachine(&machine),
      m_pScrollBar(std::make_unique<CBaseMarkerModeClickScrollBar>(*this, view)),
      m_pSubState(this) {
  marker_placement::LoadCaretBitmap(m_caretBitmap);
  m_snapTooltip.Create(view.GetView3D());
}

CBaseMarkerMode::~CBaseMarkerMode() = default;

CPoint CBaseMarkerMode::GetLastSnapTooltipPoint() { return LastTooltipPoint(); }

void CBaseMarkerMode::ResetLastSnapTooltipPoint() { LastTooltipPoint() = kNoTooltipPoint; }

IPlotDoc& CBaseMarkerMode::GetDoc() const { return m_pView->GetPlotDoc(); }

IPlotRefreshContext* CBaseMarkerMode::GetRefreshContext() const {
  return selection_state::RefreshContextOf(*m_pView);
}

int CBaseMarkerMode::GetSnapModeAt(int x, int y) const {
  // A view of another class snaps to curves and markers but gets no free placement.
  auto* view = dynamic_cast<BasePlotView*>(m_pView);
  return view ? view->GetSnapMode(CPoint(x, y))
              : BasePlotView::kSnapToCurveData | BasePlotView::kSnapToMarkers;
}

bool CBaseMarkerMode::CanPlace() const {
  IPlotDoc& doc = GetDoc();
  return doc.IsActiveView(m_pView) && doc.GetPlotOwner() != nullptr;
}

int CBaseMarkerMode::GetCursorCode() const { return state_cursor::kArrow; }

void CBaseMarkerMode::OnMouseMove(int x, int y) {
  if (m_pSubState != this) {
    m_pSubState->OnMouseMove(x, y);
    return;
  }
  // Snap may change x and y, so the caret box goes to the adjusted point and not to the pointer.
  if (Snap(x, y)) {
    marker_placement::ShowCaretAt(m_pView->GetView3D(), m_caretBitmap, x, y);
    return;
  }
  m_snapTooltip.Hide();
  CursorManager::Instance().SetCursorForType(marker_placement::kMarkerPointerCursor, &GetDoc());
  HideCaret();
}

void CBaseMarkerMode::OnLButtonDown(int x, int y, UINT flags) {
  // Kept because Visit receives only the hit, and EndScrollBarClick needs a position for the
  // release it makes up.
  m_x = x;
  m_y = y;
  m_flags = flags;
  if (m_pSubState != this) {
    m_pSubState->OnLButtonDown(x, y, flags);
  } else if (!PlaceMarker(x, y, flags)) {
    // Nothing placed: a table scroll bar under the press still scrolls.
    std::unique_ptr<IPlotProbeHit> hit = m_pView->ProbeTableHit(x, y);
    // Must come before Accept, which may enter the scroll-bar state; set afterwards, it would undo
    // that.
    m_pSubState = this;
    if (hit) hit->Accept(*this);
  }
  m_snapTooltip.Hide();
}

void CBaseMarkerMode::Visit(CProbeTableScrollBarHit& hit) {
  m_pSubState = m_pScrollBar.get();
  m_pScrollBar->SetHit(hit);
  m_pScrollBar->OnLButtonDown(m_x, m_y, m_flags);
}

void CBaseMarkerMode::ReturnToIdle() { m_pSubState = this; }

void CBaseMarkerMode::EndScrollBarClick() {
  if (m_pSubState != this) m_pSubState->OnLButtonUp(m_x, m_y);
  m_pSubState = this;
}

void CBaseMarkerMode::OnLButtonUp(int x, int y) {
  if (m_pSubState != this) m_pSubState->OnLButtonUp(x, y);
}

void CBaseMarkerMode::OnLButtonDblClk(int x, int y) {
  if (m_pSubState != this) m_pSubState->OnLButtonDblClk(x, y);
}

void CBaseMarkerMode::OnKeyDown(UINT ch, UINT) {
  // Keys are not passed to the scroll-bar state, so Escape ends the mode even during a scroll-bar
  // click.
  if (ch != VK_ESCAPE) return;
  m_snapTooltip.Hide();
  Reset();
  HideCaret();
  m_pMachine->SetSelectionMode();
}

void CBaseMarkerMode::AddContextMenuItems(CMenu* popup) {
  // Makes LoadMenu look in this module's resources instead of the application's.
  AFX_MANAGE_STATE(AfxGetStaticModuleState());
  CMenu endMarker;
  if (!popup || !endMarker.LoadMenu(plotmenu::kEndMarker)) return;
  int pos = 0;
  InsertMenuItemsIntoBaseMenu(popup, &endMarker, pos, true);
}

void CBaseMarkerMode::ShowSnapTooltip(int x, int y, const std::vector<AString>& lines) {
  if (lines.empty()) {
    m_snapTooltip.Hide();
    return;
  }
  CPoint& last = LastTooltipPoint();
  const long dx = x - last.x;
  const long dy = y - last.y;
  // After a tooltip at (100, 100), a snap at (103, 102) gives 9 + 4 = 13 and changes nothing,
  // while (104, 101) gives 17 and shows the new lines.
  if (dx * dx + dy * dy <= kTooltipStillDistance2) return;
  m_snapTooltip.SetLines(lines);
  m_snapTooltip.Show(CPoint(x, y), GetDoc().GetGlobalPlotScaleFactor());
  // Moves only when a tooltip is shown, so small steps add up until they pass the limit.
  last = CPoint(x, y);
}

void CBaseMarkerMode::HideCaret() { marker_placement::HideCaretOf(m_pView->GetView3D()); }
