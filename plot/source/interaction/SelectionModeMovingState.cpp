/*
 * Turns a press on a held hit into either a tracked move or a click. OnLButtonDown asks the hit
 * whether it is movable: MoveTrack then drags a rectangle and stores the result, while other hits
 * are sent straight to Accept, which comes back through the Visit overloads. Those look up the
 * drawings of the clicked item's data source and hand them to SelectDrawings. The hit must be in
 * place before the press, and every path through OnLButtonDown drops it and puts the mode back to
 * click-wait.
 */
#include "interaction/SelectionModeMovingState.h"

#include "engine/PlotUtils.h"
#include "interaction/PlotRectTracker.h"
#include "interaction/SelectionMode.h"
#include "interaction/SelectionStateAccess.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/wnd/CWnd.h"
#include "plot/CursorManager.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/ISelectionManager.h"
#include "probes/IRectDrawingManipulator.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/ZeroCheck.h"
#include "tables/CBaseLegendDrawing.h"
#include "tables/CProbeCellHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeLegendMarkerHit.h"
#include "tables/CProbeRowNumHit.h"
#include "tables/CTableDrawing.h"
#include "tables/LegendDrawing.h"
#include "tables/ProbeLegendCurveHit.h"
#include "win32/WinInput.h"

namespace {

constexpr UINT kMoveTrackStyle = 33;  // solid line, hatched inside
// Added to the item's position limits once ReadRect has turned them into pixels, so it is a pixel
// amount.
constexpr int kMoveMargin = 6;
constexpr int kSpaceKey = 0x20;

}  // namespace

using namespace selection_state;

SelectionModeMovingState::SelectionModeMovingState(SelectionMode& mode)
    : SelectionModeHitState(mode) {}

SelectionModeMovingState::~SelectionModeMovingState() = default;

// Dereferences the held hit without a test, so call it only while one is held; OnLButtonDown
// checks that before MoveTrack.
ProbeRepositionHit& SelectionModeMovingState::Hit() const { return *m_pHit; }

int SelectionModeMovingState::GetCursorCode() const {
  return m_pHit && m_pHit->IsMovable() ? state_cursor::kSizeAll : state_cursor::kArrow;
}

void SelectionModeMovingState::OnLButtonDown(int x, int y, UINT) {
  if (!m_pHit) {
    ReturnToIdle();
    return;
  }
  // The cursor is set before the tracking starts, because MoveTrack returns only when the drag is
  // over.
  CursorManager::Instance().SetCursorForType(GetCursorCode(), &m_pMode->GetView().GetPlotDoc());
  if (m_pHit->IsMovable())
    MoveTrack(x, y, m_pHit->IsColumnHeader());
  else
    m_pHit->Accept(*this);
  // The hit is dropped only after the move or click, as both still work on it.
  ReturnToIdle();
}

void SelectionModeMovingState::MoveTrack(int x, int y, bool columnHeader) {
  IRectDrawingManipulator* manipulator = Hit().GetManipulator();
  IPlotView& view = m_pMode->GetView();
  IPlotRefreshContext* context = RefreshContextOf(view);
  CScreen3DDevice* device = ScreenOf(view);
  CWnd* window = WindowOf(view);
  // Without a manipulator or refresh context the press ends here, neither moved nor passed on as a
  // click.
  if (!manipulator || !context) return;
  ManipulatedRect item = ReadRect(*manipulator, *context, device);
  const CRect& pixels = item.pixels;
  PlotRectTracker tracker(&pixels, kMoveTrackStyle);
  // A column header keeps its limits as read; the other items get the extra margin, which also
  // raises the room the next test asks for.
  if (!columnHeader) item.position.AddToAll(kMoveMargin);
  if (!RoomToManipulate(item.position, window)) {
    // No move: the press is a click on the item.
    if (m_pHit) m_pHit->Accept(*this);
    return;
  }
  // The limits have to be in the tracker before Track runs, since they hold the rectangle during
  // the drag.
  tracker.SetPositionConstraints(PlotRectTracker::kMove, pixels.left, pixels.top, pixels.right,
                                 pixels.bottom, *context, device, item.position, window);
  const bool moved = tracker.Track(window, CPoint(x, y), FALSE, nullptr) == TRUE;
  const bool cancelled = tracker.m_bCancelled;
  m_pMode->RecordTrack(tracker.m_rect, true, cancelled);
  POINT cursor{0, 0};
  // Read after the drag and turned into client pixels, the unit of the press position x, y, so
  // that the two can be compared below.
  GetCursorPos(&cursor);
  if (window) window->ScreenToClient(&cursor);
  if (moved) StoreRect(*manipulator, view, device, tracker.m_rect, false);
  // A click needs the cursor back on the exact pixel of the press and no cancel: pressed at (120,
  // 80), a release at (120, 80) clicks and one at (121, 80) does not. This test does not look at
  // whether the rectangle was stored.
  if (cursor.x == x && cursor.y == y && !cancelled && m_pHit) m_pHit->Accept(*this);
}

void SelectionModeMovingState::ReturnToIdle() {
  m_pHit.reset();
  m_pMode->SetClickWaitState();
}

// The drawings of the cell's source replace the selection, or join it with Ctrl. A source without
// drawings clears the selection even with Ctrl, because keepWhenEmpty is false.
void SelectionModeMovingState::Visit(CProbeCellHit& hit) {
  CTableDrawing* table = hit.GetTable();
  if (!table) return;
  const auto drawings = DrawingsOf(*m_pMode, hit.GetCellID());
  m_pMode->GetView().SortDrawings(table, false);
  SelectDrawings(*m_pMode, drawings, PlotUtils::IsControlKeyDown(), false);
  table->PruneColumnSelection();
}

// Works like a cell click, with the curve's id as the source and no table to sort or prune.
void SelectionModeMovingState::Visit(ProbeLegendCurveHit& hit) {
  if (!hit.GetCurve()) return;
  SelectDrawings(*m_pMode, DrawingsOf(*m_pMode, hit.GetCurve()->GetID()),
                 PlotUtils::IsControlKeyDown(), false);
}

// The legend is optional: without one the sort is skipped and the marker's drawings are still
// selected.
void SelectionModeMovingState::Visit(CProbeLegendMarkerHit& hit) {
  if (!hit.GetMarker()) return;
  const auto drawings = DrawingsOf(*m_pMode, hit.GetMarker()->GetID());
  if (hit.GetLegend()) m_pMode->GetView().SortDrawings(&hit.GetLegend()->GetTable(), false);
  SelectDrawings(*m_pMode, drawings, PlotUtils::IsControlKeyDown(), false);
}

// Selects the row in the table first, then the drawings of the source in its first column. A row
// without such a source is still selected and repainted.
void SelectionModeMovingState::Visit(CProbeRowNumHit& hit) {
  CTableDrawing* table = hit.GetTable();
  if (!table) return;
  const int row = static_cast<int>(hit.GetRow());
  table->SelectRow(row, PlotUtils::IsControlKeyDown());
  // The cell in the first column stands for the clicked row.
  if (const IPlotDataSource* source = table->GetCellObject(0, row)) {
    const auto drawings = DrawingsOf(*m_pMode, source->GetID());
    m_pMode->GetView().SortDrawings(table, false);
    // Adds to the selection whether or not Ctrl is down, and an empty list leaves the selection
    // alone.
    if (!drawings.empty()) SelectDrawings(*m_pMode, drawings, true, true);
  }
  RepaintView(m_pMode->GetView());
}

// Chooses between selecting and sorting. A column with a source selects its drawings, and also
// sorts unless its header flag is set; holding Space sorts even then. A column without a source
// selects the whole table when the table reports that region and Space is up; otherwise it just
// sorts.
void SelectionModeMovingState::Visit(CProbeColumnHeaderHit& hit) {
  CTableDrawing* table = hit.GetTable();
  if (!table) return;
  const int column = static_cast<int>(hit.GetColumn());
  const bool space = PlotUtils::IsKeyDown(kSpaceKey);
  const bool ctrl = PlotUtils::IsControlKeyDown();
  std::list<const IPlotDrawing*> drawings;
  bool sorts = true;
  if (const IPlotDataSource* source = table->GetColumnObject(column)) {
    sorts = !table->IsColumnHeaderFlagSet(column) || space;
    drawings = DrawingsOf(*m_pMode, source->GetID());
  } else if (!space && table->IsWholeTableRegion()) {
    drawings.push_back(table);
    sorts = false;
  }
  IPlotView& view = m_pMode->GetView();
  view.SortDrawings(table, false);
  // Ctrl serves twice: it adds to the selection, and it keeps the selection when the column yields
  // no drawings. Without Ctrl an empty list clears it.
  SelectDrawings(*m_pMode, drawings, ctrl, ctrl);
  if (!sorts) return;
  table->OnColumnHeaderClick(column, ScreenOf(view), RefreshContextOf(view), ctrl);
  table->PruneColumnSelection();
  RepaintView(view);
}
