/*
 * Scrolls the contents of single table columns sideways, and draws and probes the scroll bar below
 * each one. Two maps keyed by column hold the state: the offset in content pixels and the thumb
 * rectangle last computed. Drawing the bars computes the thumbs and may correct an offset; the
 * arrow steps, the region registration and the probe read those stored thumbs, so the bars have to
 * be drawn first. The scroll operations answer whether the offset changed, and the cells pick it
 * up at the next drawing through a shifted sub-view.
 */
#include "tables/CColumnScroller.h"

#include <algorithm>

#include "engine/IVerticalRowScrollCoordinator.h"
#include "engine/PlotSubViewContext.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/probe/ProbeInfo.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/IPlotRefreshContext.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeHitUtil.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"
#include "tables/TableProbeRegionKind.h"
#include "tables/TableScrollBarDrawer.h"
#include "tables/TableScrollBarPart.h"

namespace {

constexpr int kScrollStep = 5;
constexpr double kColumnNear = 100.0;
constexpr double kColumnFar = -100.0;

// The column's whole rectangle, counted from the first column whatever is scrolled.
RECT ColumnRect(const CTableLayout& layout, int column, bool clipLast) {
  RECT r;
  layout.GetColumnRect(r, 0, column, clipLast, true);
  return r;
}

// Width alone decides, so both a thumb never computed and one on a track of length 0 count as
// empty.
bool IsEmptyThumb(const RECT& r) { return r.right == r.left; }

// A part of a column's scroll bar, registered where it is filled (device pixels, y up): the
// columns from its left to the one before its right, and the pixel rows whose lower edges run
// from its bottom to the one below its top, which presses there name one higher. A part drawn
// outlined in white reaches a row above and a column right of that.
void AddScrollerRegion(Plot2DProbe& probe, int kind, int column, const RECT& r, bool outlined) {
  // Empty parts register nothing. With left 10, right 20, top 49 and bottom 33 the rectangle is 10
  // to 19 by 49 to 34, or 10 to 20 by 50 to 34 when outlined.
  if (r.right <= r.left || r.top == r.bottom) return;
  const long more = outlined ? 1 : 0;
  probe.AddRect(kind, column, CRect(RECT{r.left, r.top + more, r.right - 1 + more, r.bottom + 1}));
}

}  // namespace

CColumnScroller::CColumnScroller() = default;
CColumnScroller::~CColumnScroller() = default;

int CColumnScroller::GetOffset(int column) const {
  const auto it = m_offsets.find(column);
  return it == m_offsets.end() ? 0 : it->second;
}

// Stores the offset without a range check; callers limit it or leave that to ComputeScrollBarRect.
// The entry is made even when the value stays the same.
bool CColumnScroller::Move(int column, int offset) {
  const int before = GetOffset(column);
  m_offsets[column] = offset;
  return offset != before;
}

// The content is as wide as the column's widest cell: 300 pixels of it in a column of 200 leave
// 100 to scroll. Content that fits gives 0, and so does a table without a layout.
int CColumnScroller::GetMaxScrollOffset(CTableDrawing& table, IDraw3DDevice* device,
                                        IPlotRefreshContext* context, int column) const {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return 0;
  const int C = table.MaxCellWidthInColumn(device, context, column);
  const RECT R = ColumnRect(layout, column, false);
  const int V = static_cast<int>(R.right - R.left);
  return V <= C ? C - V : 0;
}

RECT CColumnScroller::GetScrollBarRect(int column) const {
  const auto it = m_thumbRects.find(column);
  return it == m_thumbRects.end() ? RECT{} : it->second;
}

int CColumnScroller::ThumbPosition(int column, long trackLength, CTableDrawing& table,
                                   IDraw3DDevice* device, IPlotRefreshContext* context) const {
  const auto it = m_offsets.find(column);
  if (it == m_offsets.end()) return 0;
  const int M = GetMaxScrollOffset(table, device, context, column);
  // An offset at the end answers the maximum unscaled. For content 300, column 200 and track 168
  // that is 100 instead of 56, which pushes the thumb past the track, and ComputeScrollBarRect
  // pins it to the right arrow.
  if (it->second >= M) return M;
  const int C = table.MaxCellWidthInColumn(device, context, column);
  return C > 0 ? static_cast<int>(static_cast<double>(it->second) * trackLength / C) : 0;
}

long CColumnScroller::ThumbLength(const CTableLayout& layout, int column, long trackLength,
                                  CTableDrawing& table, IDraw3DDevice* device,
                                  IPlotRefreshContext* context) const {
  const int C = table.MaxCellWidthInColumn(device, context, column);
  const RECT R = ColumnRect(layout, column, table.IsClipLastColumn());
  const long V = R.right - R.left;
  // The thumb takes the visible share of the track: 168 * 200 / 300 = 112. Content that fits gets
  // a thumb as long as the track.
  if (V < C) return static_cast<long>(static_cast<double>(trackLength) * V / C);
  return trackLength;
}

RECT CColumnScroller::ComputeScrollBarRect(const RECT& R, const CTableLayout& layout, int column,
                                           IDraw3DDevice* device, IPlotRefreshContext* context,
                                           CTableDrawing& table) {
  if (!device && !context) return GetScrollBarRect(column);
  const long A = layout.m_scrollBarThickness;
  const long L = R.right - 2 * A - R.left;
  // A column narrower than its two arrows has no bar; the stored thumb stays as it was.
  if (L < 0) return RECT{};
  const long m = ThumbLength(layout, column, L, table, device, context);
  const long b = context ? table.GetTableRenderAttribute(context)->GetBorderLineWidth() : 1;
  RECT thumb;
  // y grows upwards: with a border of 1, a thickness of 16 and a column bottom of 50 the bar runs
  // from 49 down to 33.
  thumb.top = R.bottom - b;
  thumb.bottom = thumb.top - A;
  thumb.left = A + R.left + ThumbPosition(column, L, table, device, context);
  thumb.right = thumb.left + m;
  const long E = R.right - A;
  if (thumb.right > E) {
    // A track without length holds no position to read an offset back from.
    if (L > 0) {
      // Reads the offset back from the pinned thumb, so that an overshoot does not last. For a
      // column from 0 to 200 with arrows of 16, E is 184 and the offset becomes (184 - 112 - 0 -
      // 16) * 300 / 168 = 100, the maximum.
      const int C = table.MaxCellWidthInColumn(device, context, column);
      m_offsets[column] =
          static_cast<int>(static_cast<double>(E - m - R.left - A) * C / static_cast<double>(L));
    }
    thumb.left = E - m;
    thumb.right = E;
  }
  m_thumbRects[column] = thumb;
  return thumb;
}

bool CColumnScroller::ScrollLeft(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                                 CTableDrawing& table) {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return false;
  const RECT R = ColumnRect(layout, column, false);
  const RECT T = GetScrollBarRect(column);
  // A step is taken only while the stored thumb stands clear of the left arrow.
  if (!(R.left + layout.m_scrollBarThickness < T.left)) return false;
  return Move(column, std::max(0, GetOffset(column) - kScrollStep));
}

bool CColumnScroller::ScrollRight(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                                  CTableDrawing& table) {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return false;
  const RECT R = ColumnRect(layout, column, false);
  const RECT T = GetScrollBarRect(column);
  if (IsEmptyThumb(T) || !(T.right < R.right - layout.m_scrollBarThickness)) return false;
  // Not limited here: from 98 with a maximum of 100 the offset becomes 103, and the next
  // ComputeScrollBarRect brings it back to 100.
  return Move(column, GetOffset(column) + kScrollStep);
}

bool CColumnScroller::PageLeft(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                               CTableDrawing& table) {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return false;
  const auto it = m_offsets.find(column);
  if (it == m_offsets.end()) return false;
  const RECT R = ColumnRect(layout, column, false);
  return Move(column, std::max(0, it->second - static_cast<int>(R.right - R.left)));
}

bool CColumnScroller::PageRight(IDraw3DDevice* device, IPlotRefreshContext* context, int column,
                                CTableDrawing& table) {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return false;
  const RECT R = ColumnRect(layout, column, false);
  // A page is the column's width, cut at the maximum: content 500 in a column of 200 goes 0, 200,
  // 300.
  return Move(column, std::min(GetOffset(column) + static_cast<int>(R.right - R.left),
                               GetMaxScrollOffset(table, device, context, column)));
}

bool CColumnScroller::DragThumb(int dx, IDraw3DDevice* device, IPlotRefreshContext* context,
                                int column, CTableDrawing& table) {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return false;
  const RECT R = ColumnRect(layout, column, false);
  const long L = R.right - 2L * layout.m_scrollBarThickness - R.left;
  // A column as narrow as its two arrows has no track to drag along.
  if (L <= 0) return false;
  const int C = table.MaxCellWidthInColumn(device, context, column);
  // Thumb pixels become content pixels by content width over track length: a drag of 10 gives 10 *
  // 300 / 168 = 17, the fraction being dropped.
  const int step = static_cast<int>(static_cast<double>(dx) * C / static_cast<double>(L));
  const int M = GetMaxScrollOffset(table, device, context, column);
  return Move(column, std::clamp(GetOffset(column) + step, 0, std::max(0, M)));
}

// Pulls a stored offset back when the content has become narrower or the column wider, and answers
// true when it had to. An offset within range is left alone.
bool CColumnScroller::ClampOffset(int column, IDraw3DDevice* device, IPlotRefreshContext* context,
                                  CTableDrawing& table) {
  const auto it = m_offsets.find(column);
  if (it == m_offsets.end()) return false;
  const int M = GetMaxScrollOffset(table, device, context, column);
  if (it->second <= M) return false;
  it->second = M;
  return true;
}

// The bar spans the whole column, arrows included, but takes its top and bottom from the stored
// thumb, so it is empty until ComputeScrollBarRect has stored one for the column.
RECT CColumnScroller::GetDrawnBarRect(const CTableLayout& layout, int column,
                                      const CTableDrawing& table) const {
  const auto it = m_thumbRects.find(column);
  const RECT R = ColumnRect(layout, column, table.IsClipLastColumn());
  if (it == m_thumbRects.end() || R.right - R.left < 2 * layout.m_scrollBarThickness) return RECT{};
  return RECT{R.left, it->second.top, R.right, it->second.bottom};
}

std::unique_ptr<IPlotProbeHit> CColumnScroller::ProbeScrollBars(
    const std::list<ProbeInfo>& hits, int x, int y, const CTableLayout& layout,
    const IDraw3DDevice* device, const IPlotRefreshContext& context, CTableDrawing& table) const {
  for (const ProbeInfo& hit : hits) {
    // The first id is read as the region kind and the second as the column, the pair
    // RegisterScrollBarRegions passes to AddRect.
    if (hit.type != kGfxProbeTriangle || hit.ids.size() < 2) continue;
    const int column = static_cast<int>(hit.ids[1]);
    const RECT bar = GetDrawnBarRect(layout, column, table);
    // A region hit counts only when the drawn bar covers the pixel as well; otherwise the next hit
    // is tried.
    if (CTableLayout::IsEmpty(bar) ||
        !TableScrollBarDrawer::DrawsScreenPixel(bar, GetScrollBarRect(column), true, x, y, device,
                                                context))
      continue;
    int part = -1;
    switch (static_cast<int>(hit.ids[0])) {
      case kLeftArrowRegion:
        part = kScrollLeftArrow;
        break;
      case kRightArrowRegion:
        part = kScrollRightArrow;
        break;
      case kPageLeftRegion:
        part = kScrollPageLeft;
        break;
      case kPageRightRegion:
        part = kScrollPageRight;
        break;
      case kHorizontalThumbRegion:
        part = kScrollHorizontalThumb;
        break;
      default:
        continue;
    }
    return std::make_unique<CProbeTableScrollBarHit>(&table, part, hit.ids[1]);
  }
  return nullptr;
}

std::unique_ptr<PlotSubViewContext> CColumnScroller::CreateColumnSubViewContext(
    int column, const CTableLayout& layout, IDraw3DDevice* device, IPlotRefreshContext*,
    CTableDrawing& table) const {
  RECT R = ColumnRect(layout, column, false);
  if (layout.m_headerHeight != 0) R.top -= layout.m_headerHeight;
  R.left += 1;
  R.right -= 1;
  R.top -= 1;
  R.bottom += 1;
  const bool screen = !device || device->GetDeviceType() == IDraw3DDevice::kScreenDevice;
  const double k = screen ? 1.0 : CTableCell::GetDeviceFactor(device);
  const double x = GetOffset(column) * k;
  const double y = table.GetHierarchyRowCount() * k;
  auto context = std::make_unique<PlotSubViewContext>();
  if (device && device->GetDrawFun()) {
    // The window is shifted, not the cells: on the screen, with an offset of 30, a column clipped
    // to 101 to 199 shows content from 131 to 229. Vertically the window moves down by one scaled
    // pixel per hierarchy row.
    context->Initialize(device, R, R.left + x, R.right + x, R.bottom - y, R.top - y, kColumnNear,
                        kColumnFar);
  }
  return context;
}

void CColumnScroller::DrawColumns(IVerticalRowScrollCoordinator& rowScroll, IDraw3DDevice* device,
                                  IPlotRefreshContext* context, CTableDrawing& table) {
  CTableLayout layout;
  if (!table.GetScreenLayout(layout, device, context)) return;
  const int topRow = rowScroll.GetTopRowIdx();
  for (int column = 0; column < static_cast<int>(table.GetNumColumns()); ++column) {
    // Held until the column's rows are drawn, so that its cells draw inside the clipped and
    // shifted view.
    const std::unique_ptr<PlotSubViewContext> clip =
        CreateColumnSubViewContext(column, layout, device, context, table);
    for (int row = 0; row < static_cast<int>(table.GetNumRows()); ++row) {
      if (CTableCell* cell = table.GetCell(column, row))
        cell->Draw(topRow, 0, device, context, table);
    }
  }
}

void CColumnScroller::DrawScrollBars(const CTableLayout& layout, IDraw3DDevice* device,
                                     IPlotRefreshContext* context, CTableDrawing& table) {
  const double s = table.GetGlobalPlotScaleFactor();
  for (int column = 0; column < static_cast<int>(table.GetNumColumns()); ++column) {
    const RECT R = ColumnRect(layout, column, table.IsClipLastColumn());
    // Comes before GetDrawnBarRect, which reads the thumb stored here.
    const RECT thumb = ComputeScrollBarRect(R, layout, column, device, context, table);
    const RECT bar = GetDrawnBarRect(layout, column, table);
    if (CTableLayout::IsEmpty(bar)) continue;
    TableScrollBarColors colors;
    colors.m_orientation = 1;
    TableScrollBarDrawer::Draw(colors, device, bar, thumb, s);
  }
}

void CColumnScroller::RegisterScrollBarRegions(const CTableLayout& layout, Plot2DProbe& probe,
                                               CTableDrawing& table) const {
  const long A = layout.m_scrollBarThickness;
  for (const auto& [column, thumb] : m_thumbRects) {
    // Thumbs of columns the table no longer has can stay in the map and are passed over.
    if (column >= static_cast<int>(table.GetNumColumns())) continue;
    const RECT R = ColumnRect(layout, column, table.IsClipLastColumn());
    const long top = thumb.top;
    const long bottom = thumb.bottom;
    // The thumb first, as it is drawn over the track and the arrows.
    if (!IsEmptyThumb(thumb)) AddScrollerRegion(probe, kHorizontalThumbRegion, column, thumb, true);
    AddScrollerRegion(probe, kLeftArrowRegion, column, RECT{R.left, top, R.left + A, bottom}, true);
    AddScrollerRegion(probe, kRightArrowRegion, column, RECT{R.right - A, top, R.right, bottom},
                      true);
    if (IsEmptyThumb(thumb)) continue;
    // The page parts fill what the thumb leaves of the track. With a track from 16 to 184 and a
    // thumb from 72 to 184, paging left gets 16 to 72, while paging right is empty and registers
    // nothing.
    AddScrollerRegion(probe, kPageLeftRegion, column, RECT{R.left + A, top, thumb.left, bottom},
                      false);
    AddScrollerRegion(probe, kPageRightRegion, column, RECT{thumb.right, top, R.right - A, bottom},
                      false);
  }
}
