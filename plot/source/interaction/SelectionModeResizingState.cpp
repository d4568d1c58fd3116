/*
 * Tracks a resize handle from press to release within a single OnLButtonDown call. ResizeTrack
 * reads the item's rectangle and limits, gives them to a tracker and stores the rectangle if the
 * tracker reports a change. Whatever happens there, the held hit is then dropped and the mode
 * returns to click-wait.
 */
#include "interaction/SelectionModeResizingState.h"

#include <iterator>

#include "interaction/PlotRectTracker.h"
#include "interaction/SelectionMode.h"
#include "interaction/SelectionStateAccess.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "probes/IRectDrawingManipulator.h"
#include "probes/ProbeResizeHit.h"
#include "probes/ZeroCheck.h"

namespace {

// By handle: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left, 4 top, 5 right, 6 bottom,
// 7 left.
constexpr int kHandleCursors[] = {11, 12, 11, 12, 9, 10, 9, 10};
constexpr UINT kResizeTrackStyle = 5;  // solid line, hatched border
constexpr int kResizeMargin = 6;

}  // namespace

using namespace selection_state;

SelectionModeResizingState::SelectionModeResizingState(SelectionMode& mode)
    : SelectionModeHitState(mode) {}

SelectionModeResizingState::~SelectionModeResizingState() = default;

// No hit counts as handle -1, and the range test keeps it and other unknown handles out of the
// table. Handle 5 gives cursor 10; handle 8 gives the arrow.
int SelectionModeResizingState::GetCursorCode() const {
  const int handle = m_pHit ? m_pHit->GetHandle() : -1;
  return handle >= 0 && handle < static_cast<int>(std::size(kHandleCursors))
             ? kHandleCursors[handle]
             : state_cursor::kArrow;
}

void SelectionModeResizingState::OnLButtonDown(int x, int y, UINT) {
  if (m_pHit && m_pHit->GetManipulator()) ResizeTrack(x, y);
  m_pHit.reset();
  m_pMode->SetClickWaitState();
}

// Needs a held hit with a manipulator, which OnLButtonDown has checked.
void SelectionModeResizingState::ResizeTrack(int x, int y) {
  IRectDrawingManipulator* manipulator = m_pHit->GetManipulator();
  IPlotView& view = m_pMode->GetView();
  IPlotRefreshContext* context = RefreshContextOf(view);
  if (!context) return;
  CScreen3DDevice* device = ScreenOf(view);
  CWnd* window = WindowOf(view);
  ManipulatedRect item = ReadRect(*manipulator, *context, device);
  const CRect& pixels = item.pixels;
  item.position.AddToAll(kResizeMargin);
  // With too little room the press has no effect; unlike a move, a resize has no click to fall
  // back on.
  if (!RoomToManipulate(item.position, window)) return;
  PlotRectTracker tracker(&pixels, kResizeTrackStyle);
  tracker.SetPositionConstraints(PlotRectTracker::kResize, pixels.left, pixels.top, pixels.right,
                                 pixels.bottom, *context, device, item.position, window);
  // ReadRect converts only the position limits to pixels; the size limits go on as the manipulator
  // gave them, together with the device and context.
  tracker.SetSizeConstraints(pixels, device, *context, item.size, window);
  const bool changed = tracker.TrackHandle(m_pHit->GetHandle(), window, CPoint(x, y), nullptr);
  // Recorded for unchanged and cancelled tracks too, and before StoreRect, so it holds the
  // rectangle as tracked.
  m_pMode->RecordTrack(tracker.m_rect, true, tracker.m_bCancelled);
  if (changed) StoreRect(*manipulator, view, device, tracker.m_rect, true);
}
