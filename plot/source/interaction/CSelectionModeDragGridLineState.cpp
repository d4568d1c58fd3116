/*
 * Resizes a table's column, row or header by dragging its grid line. The press does the whole job:
 * OnLButtonDown calls TrackLine, whose tracker keeps control until the drag ends, and then drops
 * the hit and sets the mode back to click-wait. The direction of the held hit decides the cursor,
 * the tracked edge and which table setter receives the result.
 */
#include "interaction/CSelectionModeDragGridLineState.h"

#include "interaction/CGridResizeTracker.h"
#include "interaction/SelectionMode.h"
#include "interaction/SelectionStateAccess.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "probes/ZeroCheck.h"
#include "tables/CProbeGridLineHit.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"

namespace {

constexpr UINT kGridTrackStyle = 33;  // solid line, hatched inside

}  // namespace

using namespace selection_state;

CSelectionModeDragGridLineState::CSelectionModeDragGridLineState(SelectionMode& mode)
    : SelectionModeHitState(mode) {}

CSelectionModeDragGridLineState::~CSelectionModeDragGridLineState() = default;

int CSelectionModeDragGridLineState::GetCursorCode() const {
  if (!m_pHit) return state_cursor::kArrow;
  return m_pHit->IsVertical() ? state_cursor::kSizeWE : state_cursor::kSizeNS;
}

void CSelectionModeDragGridLineState::OnLButtonDown(int x, int y, UINT) {
  if (m_pHit && m_pHit->GetTable()) TrackLine(x, y);
  // Dropped only after tracking, because TrackLine reads the hit both before and after the drag.
  m_pHit.reset();
  m_pMode->SetClickWaitState();
}

void CSelectionModeDragGridLineState::TrackLine(int x, int y) {
  IPlotView& view = m_pMode->GetView();
  IPlotRefreshContext* context = RefreshContextOf(view);
  if (!context) return;
  CScreen3DDevice* device = ScreenOf(view);
  CTableDrawing& table = *m_pHit->GetTable();
  // The table gives the line in bottom-up device pixels.
  CRect line(m_pHit->GetX0(), m_pHit->GetY0(), m_pHit->GetX1(), m_pHit->GetY1());
  context->DeviceToScreenRect(device, line);
  // The conversion can leave top and bottom swapped; normalizing puts them in order.
  line.NormalizeRect();
  // A column border is tracked as the column itself (from its left edge), so that the
  // tracked width is the column's new width, not the distance the border moved.
  CTableLayout layout;
  int width = 0;
  // With the border at x = 300 and a column 80 wide, left becomes 220. A drag to 330 then gives
  // 330 - 220 = 110 as the new width.
  if (m_pHit->IsVertical() && table.GetScreenLayout(layout, device, context) &&
      layout.GetColumnWidth(width, static_cast<int>(m_pHit->GetIndex()), true))
    line.left = line.right - width;
  CGridResizeTracker tracker(m_pHit->IsVertical(), &line, kGridTrackStyle);
  const bool changed = tracker.Track(WindowOf(view), CPoint(x, y));
  // Comes before the test for a change, so a track that changed nothing is recorded too.
  m_pMode->RecordTrack(tracker.m_rect, false, false);
  if (!changed) return;
  const CRect& result = tracker.m_rect;
  const int index = static_cast<int>(m_pHit->GetIndex());
  if (m_pHit->IsVertical())
    table.SetColumnWidth(index, static_cast<int>(result.right - result.left), device, context);
  else if (m_pHit->IsHeaderLine())
    table.SetHeaderHeight(static_cast<int>(result.bottom - result.top));
  else
    table.SetRowHeight(index, static_cast<int>(result.bottom - result.top));
  RepaintView(view);
}
