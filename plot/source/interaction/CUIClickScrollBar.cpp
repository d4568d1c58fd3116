/*
 * Carries out one press on a table's scroll bar, from the hit given by SetHit to the call of
 * ReturnToIdle. An arrow or trough scrolls and finishes inside OnLButtonDown. A thumb takes the
 * capture instead, and OnMouseMove scrolls by the distance from m_lastX and m_lastY until
 * OnLButtonUp ends the drag. The held hit ties these steps together: without one, presses, moves
 * and double clicks are ignored.
 */
#include "interaction/CUIClickScrollBar.h"

#include "interaction/SelectionStateAccess.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/wnd/CWnd.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "probes/ZeroCheck.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/CTableDrawing.h"
#include "win32/WinInput.h"

namespace {

// The table's scroll-bar parts.
enum Part {
  // The numbering matters beyond the names: the handlers test ranges, 0 to 7 for parts that scroll
  // at the press and 0 to 3 for arrows that also answer a double click.
  kUpArrow = 0,
  kDownArrow = 1,
  kLeftArrow = 2,
  kRightArrow = 3,
  kPageUp = 4,
  kPageDown = 5,
  kPageLeft = 6,
  kPageRight = 7,
  kHorizontalThumb = 8,
  kVerticalThumb = 9,
};

}  // namespace

using namespace selection_state;

CUIClickScrollBar::CUIClickScrollBar(IPlotView& view) : m_pView(&view) {}

CUIClickScrollBar::~CUIClickScrollBar() = default;

void CUIClickScrollBar::SetHit(const CProbeTableScrollBarHit& hit) {
  if (m_pHit) {
    PLOT_CHECK_ZERO();
    return;
  }
  // Clone returns the base type, so ownership is released and taken up again as the derived type.
  // The cast relies on the clone having the same class as the hit.
  std::unique_ptr<IPlotProbeHit> copy = hit.Clone();
  m_pHit.reset(static_cast<CProbeTableScrollBarHit*>(copy.release()));
}

void CUIClickScrollBar::ScrollByPart() {
  CTableDrawing& table = *m_pHit->GetTable();
  IPlotRefreshContext* context = RefreshContextOf(*m_pView);
  CScreen3DDevice* device = ScreenOf(*m_pView);
  const long value = m_pHit->GetValue();
  switch (m_pHit->GetPart()) {
    case kUpArrow:
      table.ScrollUpOneRow(device, context);
      break;
    case kDownArrow:
      table.ScrollDownOneRow(device, context);
      break;
    case kLeftArrow:
      table.ScrollLeftOneColumn(device, context, value);
      break;
    case kRightArrow:
      table.ScrollRightOneColumn(device, context, value);
      break;
    case kPageUp:
      table.ScrollPageUp(device, context);
      break;
    case kPageDown:
      table.ScrollPageDown(device, context);
      break;
    case kPageLeft:
      table.ScrollPageLeft(device, context, value);
      break;
    case kPageRight:
      table.ScrollPageRight(device, context, value);
      break;
    // Thumb parts end here without a refresh, as nothing was scrolled.
    default:
      return;
  }
  m_pView->RefreshDrawing(&table, true);
}

void CUIClickScrollBar::DropHit() {
  // Cleared before the owner is told, so that IsIdle is already true inside ReturnToIdle.
  m_pHit.reset();
  ReturnToIdle();
}

void CUIClickScrollBar::OnLButtonDown(int x, int y, UINT) {
  if (!m_pHit || !m_pHit->GetTable()) return;
  const int part = m_pHit->GetPart();
  if (part >= kUpArrow && part <= kPageRight) {
    ScrollByPart();
    DropHit();
    return;
  }
  if (part == kHorizontalThumb || part == kVerticalThumb) {
    m_lastX = x;
    m_lastY = y;
    m_bThumbDrag = true;
    // Without the capture, a release outside the window would not arrive and the drag would stay
    // on.
    if (CWnd* window = WindowOf(*m_pView)) window->SetCapture();
  }
}

void CUIClickScrollBar::OnMouseMove(int x, int y) {
  if (!m_bThumbDrag || !m_pHit || !m_pHit->GetTable()) return;
  CTableDrawing& table = *m_pHit->GetTable();
  IPlotRefreshContext* context = RefreshContextOf(*m_pView);
  CScreen3DDevice* device = ScreenOf(*m_pView);
  bool scrolled = false;
  bool refreshTable = true;
  if (m_pHit->GetPart() == kVerticalThumb) {
    if (y == m_lastY) return;
    scrolled = table.ScrollByThumbDrag(y - m_lastY, device, context);
    refreshTable = table.CanDragScrollThumb(device, context);
  } else {
    if (x == m_lastX) return;
    scrolled = table.DragHorizontalThumb(x - m_lastX, device, context, m_pHit->GetValue());
    refreshTable = table.CanRefreshHorizontalScroll(device, context);
  }
  // Moves too small to scroll add up: the reference point stays until one does.
  if (!scrolled) return;
  // The table alone is redrawn where its check after the scroll allows it, otherwise the whole
  // view.
  if (refreshTable)
    m_pView->RefreshDrawing(&table, true);
  else
    RepaintView(*m_pView);
  // With the reference at y = 100, a move to 102 that does not scroll leaves it there, so a move
  // to 103 is tried as 3 pixels and not 1.
  m_lastX = x;
  m_lastY = y;
}

void CUIClickScrollBar::OnLButtonUp(int, int) {
  if (m_bThumbDrag) ReleaseCapture();
  m_bThumbDrag = false;
  DropHit();
}

void CUIClickScrollBar::OnLButtonDblClk(int, int) {
  // The first press has already dropped its hit, so a double click scrolls again only if a hit was
  // set anew in between.
  if (!m_pHit || !m_pHit->GetTable()) return;
  const int part = m_pHit->GetPart();
  if (part < kUpArrow || part > kRightArrow) return;
  ScrollByPart();
  DropHit();
}
