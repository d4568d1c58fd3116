// Answering the mouse: the table's probe regions, the hit under the cursor, scrolling, column
// sizes and order, and the rectangle manipulator face.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "attributes/CTableColumnAttribute.h"
#include "engine/IVerticalRowScrollCoordinator.h"
#include "engine/PlotUtils.h"
#include "engine/VKIDrawUtil.h"
#include "engine/VerticalRowScrollCoordinator.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "probes/ProbeHitUtil.h"
#include "probes/ProbeRepositionHit.h"
#include "probes/RectPositionConstraints.h"
#include "probes/RectSizeConstraints.h"
#include "tables/CColumnRectManipulator.h"
#include "tables/CProbeCellHit.h"
#include "tables/CProbeColumnHeaderHit.h"
#include "tables/CProbeGridLineHit.h"
#include "tables/CProbeRowNumHit.h"
#include "tables/CProbeTableScrollBarHit.h"
#include "tables/CTableDrawing.h"
#include "tables/IHorizColumnScrollCoordinator.h"
#include "tables/TableProbeRegionKind.h"
#include "tables/TableScrollBarDrawer.h"
#include "tables/TableScrollBarPart.h"

namespace {

void AddRegion(Plot2DProbe* probe, int kind, long sub, const RECT& r) {
  if (!CTableLayout::IsEmpty(r)) probe->AddRect(kind, sub, CRect(r));
}

// A part of a scroll bar, registered where it is filled (device pixels, y up) and found only
// there: the columns from its left to the one before its right, and the pixel rows whose lower
// edges run from its bottom to the one below its top, which presses there name one higher.
void AddFilledRegion(Plot2DProbe* probe, int kind, const RECT& fill) {
  if (CTableLayout::IsEmpty(fill)) return;
  probe->AddRect(kind, id::invalidID,
                 CRect(RECT{fill.left, fill.top, fill.right - 1, fill.bottom + 1}));
}

// A part drawn filled and outlined in white: the outline reaches a row above and a column right
// of the fill.
void AddOutlinedRegion(Plot2DProbe* probe, int kind, const RECT& fill) {
  if (CTableLayout::IsEmpty(fill)) return;
  probe->AddRect(kind, id::invalidID,
                 CRect(RECT{fill.left, fill.top + 1, fill.right, fill.bottom + 1}));
}

// The parts of a vertical scroll bar along its track: the arrows are squares at the bar's ends,
// the track on either side of the thumb pages. The thumb goes first, as it is drawn over the
// track and the arrows.
void AddScrollBarRegions(Plot2DProbe* probe, const RECT& bar, const RECT& thumb) {
  const RECT& b = bar;
  const long side = b.right - b.left;
  const auto [up, down] = TableScrollBarDrawer::ArrowSquares(b, false);
  AddOutlinedRegion(probe, kVerticalThumbRegion, thumb);
  AddOutlinedRegion(probe, kUpArrowRegion, up);
  AddOutlinedRegion(probe, kDownArrowRegion, down);
  if (CTableLayout::IsEmpty(thumb)) return;
  AddFilledRegion(probe, kPageUpRegion, RECT{b.left, b.top - side, b.right, thumb.top});
  AddFilledRegion(probe, kPageDownRegion, RECT{b.left, thumb.bottom, b.right, b.bottom + side});
}

// The part a scroll-bar region's kind stands for; -1 for other kinds.
int ScrollBarPartOf(int kind) {
  switch (kind) {
    case kUpArrowRegion:
      return kScrollUpArrow;
    case kDownArrowRegion:
      return kScrollDownArrow;
    case kLeftArrowRegion:
      return kScrollLeftArrow;
    case kRightArrowRegion:
      return kScrollRightArrow;
    case kPageUpRegion:
      return kScrollPageUp;
    case kPageDownRegion:
      return kScrollPageDown;
    case kPageLeftRegion:
      return kScrollPageLeft;
    case kPageRightRegion:
      return kScrollPageRight;
    case kHorizontalThumbRegion:
      return kScrollHorizontalThumb;
    case kVerticalThumbRegion:
      return kScrollVerticalThumb;
    default:
      return -1;
  }
}

// The whole steps over a range of the given size that a thumb dragged d pixels along a trough
// of k pixels (k > 0) stands for; a drag longer than the trough counts as the whole trough.
int ThumbDragSteps(long d, long k, int range) {
  const long limited = std::clamp<long>(d, -k, k);
  return static_cast<int>(static_cast<double>(limited) / k * range);
}

// Scrolls by the steps of a thumb drag: `forward` by a positive count, `back` by the count of a
// negative one; false when there is none.
template <class Forward, class Back>
bool ScrollBySteps(int steps, Forward forward, Back back) {
  if (steps == 0) return false;
  if (steps > 0)
    forward(steps);
  else
    back(-steps);
  return true;
}

}  // namespace

void CTableDrawing::ApplyLayout(const CTableLayout& layout, Plot2DProbe* probe) {
  RegisterProbeRegions(layout, probe);
}

std::unique_ptr<IPlotProbeHit> CTableDrawing::MakeProbeHit(int x, int y, IDraw3DDevice* device,
                                                           const std::list<ProbeInfo>& hits,
                                                           IPlotRefreshContext* context) {
  return ProbeTable(x, y, device, hits, context);
}

// --- Regions

void CTableDrawing::RegisterProbeRegions(const CTableLayout& layout, Plot2DProbe* probe) {
  if (!probe) return;
  const RECT& R = layout.m_rect;
  if (m_bWholeTableRegion) AddRegion(probe, kTableRegion, id::invalidID, R);
  // The shadow is drawn by the table and moves with it: a press on it answers the table.
  if (GetDockMode() == DM_NONE && m_bDropShadow)
    AddRegion(probe, kShadowRegion, id::invalidID,
              VKIDrawUtil::ShadowRect(layout.FrameWithScrollBars(), GetGlobalPlotScaleFactor()));
  const int firstColumn = m_pColumnScroll->GetFirstVisibleColumn();
  for (int i = 0; i < static_cast<int>(m_headerCells.size()); ++i) {
    RECT r;
    layout.GetHeaderCellRect(r, firstColumn, i, m_bClipLastColumn, false);
    AddRegion(probe, kHeaderCellRegion, MapDisplayColumnToColumn(i), r);
  }
  if (m_bCellsProbeable) RegisterCellRegions(layout, probe);
  if (layout.NeedsHorizontalScrollBar()) RegisterHorizontalScrollBarRegions(layout, probe);
  // The vertical scroll bar where it is drawn, with the layout's border width (there is no view
  // here).
  if (layout.NeedsVerticalScrollBar()) {
    const ScrollBarPlace place = GetVerticalScrollBarPlace(layout, nullptr);
    AddScrollBarRegions(probe, place.bar, place.thumb);
  }
  if (m_bColumnLinesAreHandles) {
    const int fixed = static_cast<int>(GetNumFixedColumns());
    for (int i = 0; i < static_cast<int>(layout.m_columnLines.size()); ++i) {
      const CTableLayout::Segment& s = layout.m_columnLines[i];
      const int position =
          layout.ColumnAtX(static_cast<int>(s[0]), i < fixed ? 0 : firstColumn, fixed);
      probe->AddLineSegment(kVerticalGridLineRegion, MapDisplayColumnToColumn(position), s[0], s[1],
                            s[2], s[3]);
    }
  }
  if (m_bRowLinesAreHandles) {
    // The index of the line: 0 under the header, then one per row shown.
    for (int i = 0; i < static_cast<int>(layout.m_rowLines.size()); ++i) {
      const CTableLayout::Segment& s = layout.m_rowLines[i];
      probe->AddLineSegment(kHorizontalGridLineRegion, i, s[0], s[1], s[2], s[3]);
    }
  }
}

void CTableDrawing::RegisterCellRegions(const CTableLayout& layout, Plot2DProbe* probe) {
  const int topRow = m_pRowScroll->GetTopRowIdx();
  const int firstColumn = m_pColumnScroll->GetFirstVisibleColumn();
  const int rows = static_cast<int>(m_cells.size());
  for (int i = 0; i < static_cast<int>(m_headerCells.size()); ++i) {
    for (int j = 0; j < rows; ++j) {
      RECT r;
      layout.GetCellRect(r, topRow, firstColumn, j, i, m_bClipLastColumn, false);
      if (CTableLayout::IsEmpty(r)) continue;
      if (m_bRowNumberColumn && i == 0 && !IsTransposed()) {
        AddRegion(probe, kRowNumberRegion, j, r);
        continue;
      }
      const IPlotDataSource* object = GetCellObject(MapDisplayColumnToColumn(i), j);
      AddRegion(probe, kCellRegion, object ? object->GetID() : id::invalidID, r);
    }
  }
}

void CTableDrawing::RegisterHorizontalScrollBarRegions(const CTableLayout& layout,
                                                       Plot2DProbe* probe) {
  // Where the bar is drawn, with the layout's border width (there is no view here): the arrows
  // are squares at its ends, the track on either side of the thumb pages; the arrows' and the
  // thumb's white outline is theirs. The thumb goes first, as it is drawn over the track and the
  // arrows.
  const ScrollBarPlace place = GetHorizontalScrollBarPlace(layout.m_rect, layout, nullptr);
  const long side = place.bar.top - place.bar.bottom;
  const RECT& b = place.bar;
  RECT thumb = place.thumb;
  if (!CTableLayout::IsEmpty(thumb)) thumb.bottom = b.bottom;
  const auto [left, right] = TableScrollBarDrawer::ArrowSquares(b, true);
  AddOutlinedRegion(probe, kHorizontalThumbRegion, thumb);
  AddOutlinedRegion(probe, kLeftArrowRegion, left);
  AddOutlinedRegion(probe, kRightArrowRegion, right);
  if (CTableLayout::IsEmpty(thumb)) return;
  AddFilledRegion(probe, kPageLeftRegion, RECT{place.bar.left + side, b.top, thumb.left, b.bottom});
  AddFilledRegion(probe, kPageRightRegion, RECT{thumb.right, b.top, b.right - side, b.bottom});
}

// --- Hits

std::unique_ptr<IPlotProbeHit> CTableDrawing::ProbeTable(int x, int y, IDraw3DDevice* device,
                                                         const std::list<ProbeInfo>& regions,
                                                         IPlotRefreshContext* context) {
  if (regions.empty() || !context) return nullptr;
  // The table answers on the pixels it drew only, not within the probe's reach around them; a
  // press on its shadow moves it.
  switch (GetDrawnPartAt(x, y, device, *context)) {
    case DrawnPart::kNone:
      return nullptr;
    case DrawnPart::kShadow:
      return std::make_unique<ProbeRepositionHit>(this, this, false, IsMovable(), false);
    case DrawnPart::kFrame:
      break;
  }
  std::set<int> handles;
  if (m_bUserMovable) ProbeHitUtil::GetResizeHandles(GetDockMode(), handles);
  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  POINT cursor{x, y};
  if (context) {
    int lx = x;
    int ly = y;
    context->ScreenToLogical(device, lx, ly);
    cursor = POINT{lx, ly};
  }
  // Rectangles first: the table's edges, the scroll bars and the row numbers.
  for (const ProbeInfo& region : regions) {
    if (region.type != kGfxProbeTriangle || region.ids.size() < 2) continue;
    const int kind = static_cast<int>(region.ids[0]);
    const long sub = region.ids[1];
    if (kind == kTableRegion) {
      if (handles.empty()) continue;
      RECT logical;
      GetTableRect(logical, device, context);
      int margin = attribute->GetBorderLineWidth() + static_cast<int>(attribute->GetMargin().cy);
      if (context) context->ScreenToLogicalY(device, margin);
      std::unique_ptr<IPlotProbeHit> hit = ProbeHitUtil::CreateRectHit(
          this, this, logical, margin, cursor, handles, false, false, IsMovable());
      if (hit) return hit;
    } else if (const int part = ScrollBarPartOf(kind); part != -1) {
      // A scroll bar's part answers on its own pixels, not within the probe's reach of them.
      if (region.distance == 0.0) return std::make_unique<CProbeTableScrollBarHit>(this, part, sub);
    } else if (kind == kRowNumberRegion) {
      return std::make_unique<CProbeRowNumHit>(this, this, sub);
    }
  }
  const int firstColumn = m_pColumnScroll->GetFirstVisibleColumn();
  const CTableLayout* layout = context ? GetScreenLayout(context->GetViewID()) : nullptr;
  for (const ProbeInfo& region : regions) {
    if (region.ids.size() < 2) continue;
    const int kind = static_cast<int>(region.ids[0]);
    const long sub = region.ids[1];
    const bool rect = region.type == kGfxProbeTriangle;
    const bool segment = region.type == kGfxProbeEdge;
    if (rect && kind == kHeaderCellRegion) {
      const int column = static_cast<int>(sub);
      if (!m_bUserColumnOrder || column < static_cast<int>(GetNumFixedColumns()) ||
          IsTransposed()) {
        return std::make_unique<CProbeColumnHeaderHit>(this, this, column, IsMovable());
      }
      m_pColumnManipulator->SetColumn(column);
      return std::make_unique<CProbeColumnHeaderHit>(m_pColumnManipulator.get(), this, column,
                                                     true);
    }
    if (rect && kind == kCellRegion && m_bCellsProbeable) {
      if (std::unique_ptr<IPlotProbeHit> hit = CreateCellHit(sub)) return hit;
    } else if (segment && kind == kVerticalGridLineRegion && layout) {
      RECT r;
      layout->GetColumnRect(r, firstColumn, static_cast<int>(sub), m_bClipLastColumn,
                            GetNumFixedColumns() != 0);
      return std::make_unique<CProbeGridLineHit>(this, sub, r.right, r.top, r.right, r.bottom, true,
                                                 false);
    } else if (segment && kind == kHorizontalGridLineRegion && layout) {
      RECT r;
      layout->GetRowRect(r, m_pRowScroll->GetTopRowIdx(), static_cast<int>(sub));
      return std::make_unique<CProbeGridLineHit>(this, sub, r.left, r.bottom, r.right, r.bottom,
                                                 false, sub == 0);
    }
  }
  return nullptr;
}

std::unique_ptr<IPlotProbeHit> CTableDrawing::CreateCellHit(long id) {
  if (m_pItemRows != nullptr) return m_pItemRows->CreateItemHit(id);
  return std::make_unique<CProbeCellHit>(this, this, id, IsMovable());
}

bool CTableDrawing::GetCellTooltip(std::vector<AString>& lines, long id) const {
  return DescribeDataSource(lines, id);
}

// --- Scrolling

namespace {

// Lines and probe regions follow the new scroll positions in the view's kept layout.
template <class Table>
void RefreshScrolled(Table& table, CTableLayout& layout, IDraw3DDevice* device,
                     IPlotRefreshContext* context) {
  if (!context) return;
  const int first = table.GetHorizColumnScrollCoordinator().GetFirstVisibleColumn();
  const int top = table.GetVerticalRowScrollCoordinator().GetTopRowIdx();
  table.ComputeColumnLines(layout, first, top, device, context, table.IsClipLastColumn(), false,
                           true);
  table.ComputeRowLines(layout, first, top, device, context, table.IsClipLastColumn(), false, true);
  table.StoreScreenLayout(context->GetViewID(), layout);
  Plot2DProbe* probe = table.GetViewProbeData(context);
  probe->Clear();
  table.RegisterProbeRegions(layout, probe);
}

}  // namespace

void CTableDrawing::RowsScrolled() {
  // A row position shared with a plot's rows (stacked and digital plots) moves those rows too:
  // the views lay out again.
  if (dynamic_cast<const VerticalRowScrollCoordinator*>(m_pRowScroll) == nullptr) return;
  if (const IPlotDoc* doc = GetPlotDoc()) doc->InvalidateLayoutInAllViews(false, true);
}

// A scroll answers whether the position moved: a coordinator of its own (the data table's) keeps
// its position out of the rows or columns it holds fixed, so a step asked for may not move.
bool CTableDrawing::ScrollUpOneRow(IDraw3DDevice* device, IPlotRefreshContext* context) {
  const int before = m_pRowScroll->GetTopRowIdx();
  if (before <= 0) return false;
  m_pRowScroll->ScrollUp(1);
  if (m_pRowScroll->GetTopRowIdx() == before) return false;
  CTableLayout layout;
  if (GetScreenLayout(layout, device, context)) RefreshScrolled(*this, layout, device, context);
  RowsScrolled();
  return true;
}

bool CTableDrawing::ScrollRowsDown(bool page, IDraw3DDevice* device, IPlotRefreshContext* context) {
  CTableLayout layout;
  if (!GetScreenLayout(layout, device, context)) return false;
  const int r = m_pRowScroll->GetTopRowIdx();
  const int n = GetNumRowsFitting(layout, r, true);
  if (r >= GetNumShownRows(layout) - n) return false;
  m_pRowScroll->ScrollDown(page ? n : 1);
  if (m_pRowScroll->GetTopRowIdx() == r) return false;
  RefreshScrolled(*this, layout, device, context);
  RowsScrolled();
  return true;
}

bool CTableDrawing::ScrollDownOneRow(IDraw3DDevice* device, IPlotRefreshContext* context) {
  return ScrollRowsDown(false, device, context);
}

bool CTableDrawing::ScrollPageUp(IDraw3DDevice* device, IPlotRefreshContext* context) {
  CTableLayout layout;
  if (!GetScreenLayout(layout, device, context)) return false;
  const int before = m_pRowScroll->GetTopRowIdx();
  m_pRowScroll->ScrollUp(GetNumRowsFitting(layout, before, false));
  if (m_pRowScroll->GetTopRowIdx() < 0) m_pRowScroll->SetTopRow(0);
  RefreshScrolled(*this, layout, device, context);
  if (m_pRowScroll->GetTopRowIdx() == before) return false;
  RowsScrolled();
  return true;
}

bool CTableDrawing::ScrollPageDown(IDraw3DDevice* device, IPlotRefreshContext* context) {
  return ScrollRowsDown(true, device, context);
}

bool CTableDrawing::ScrollByThumbDrag(int dy, IDraw3DDevice* device, IPlotRefreshContext* context) {
  if (std::abs(dy) < 2) return false;
  CTableLayout layout;
  if (!GetScreenLayout(layout, device, context)) return false;
  const long k = layout.m_rect.top - 2L * layout.m_scrollBarThickness - layout.m_rect.bottom;
  if (k <= 0) return false;
  const int shown = GetNumShownRows(layout);
  const auto down = [this](int n) { m_pRowScroll->ScrollDown(n); };
  const auto up = [this](int n) { m_pRowScroll->ScrollUp(n); };
  if (!ScrollBySteps(ThumbDragSteps(dy, k, shown), down, up)) return false;
  if (m_pRowScroll->GetTopRowIdx() < 0) m_pRowScroll->SetTopRow(0);
  const int lastPage = std::max(0, shown - GetNumRowsFitting(layout, shown, false));
  if (m_pRowScroll->GetTopRowIdx() >= lastPage) m_pRowScroll->SetTopRow(lastPage);
  RefreshScrolled(*this, layout, device, context);
  RowsScrolled();
  return true;
}

bool CTableDrawing::ScrollLeftOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context, long) {
  const int before = m_pColumnScroll->GetFirstVisibleColumn();
  if (before <= 1) return false;
  m_pColumnScroll->ScrollColumnsLeft(1);
  if (m_pColumnScroll->GetFirstVisibleColumn() == before) return false;
  CTableLayout layout;
  if (GetScreenLayout(layout, device, context)) RefreshScrolled(*this, layout, device, context);
  return true;
}

bool CTableDrawing::GetColumnScrollLayout(CTableLayout& layout, IDraw3DDevice* device,
                                          IPlotRefreshContext* context) {
  const int C = static_cast<int>(GetNumColumns());
  if (C - static_cast<int>(GetNumFixedColumns()) <= 0) return false;
  return GetScreenLayout(layout, device, context);
}

bool CTableDrawing::ScrollRightOneColumn(IDraw3DDevice* device, IPlotRefreshContext* context,
                                         long) {
  CTableLayout layout;
  if (!GetColumnScrollLayout(layout, device, context)) return false;
  const int C = static_cast<int>(GetNumColumns());
  const int c = m_pColumnScroll->GetFirstVisibleColumn();
  const int n = layout.GetNumColumnsFitting(c, true);
  if (c < C - n) m_pColumnScroll->ScrollColumnsRight(1);
  if (m_pColumnScroll->GetFirstVisibleColumn() >= C) m_pColumnScroll->SetFirstVisibleColumn(C - 1);
  const bool scrolled = m_pColumnScroll->GetFirstVisibleColumn() != c;
  if (scrolled) RefreshScrolled(*this, layout, device, context);
  return scrolled;
}

bool CTableDrawing::ScrollPageLeft(IDraw3DDevice* device, IPlotRefreshContext* context, long) {
  CTableLayout layout;
  if (!GetScreenLayout(layout, device, context)) return false;
  const int before = m_pColumnScroll->GetFirstVisibleColumn();
  m_pColumnScroll->ScrollColumnsLeft(layout.GetNumColumnsFitting(before, false));
  if (m_pColumnScroll->GetFirstVisibleColumn() < 1) m_pColumnScroll->SetFirstVisibleColumn(1);
  RefreshScrolled(*this, layout, device, context);
  return m_pColumnScroll->GetFirstVisibleColumn() != before;
}

bool CTableDrawing::ScrollPageRight(IDraw3DDevice* device, IPlotRefreshContext* context, long) {
  CTableLayout layout;
  if (!GetColumnScrollLayout(layout, device, context)) return false;
  const int C = static_cast<int>(GetNumColumns());
  const int c = m_pColumnScroll->GetFirstVisibleColumn();
  const int n = layout.GetNumColumnsFitting(c, true);
  if (c >= C - n) return false;
  m_pColumnScroll->ScrollColumnsRight(n);
  if (m_pColumnScroll->GetFirstVisibleColumn() == c) return false;
  RefreshScrolled(*this, layout, device, context);
  return true;
}

bool CTableDrawing::DragHorizontalThumb(int dx, IDraw3DDevice* device, IPlotRefreshContext* context,
                                        long) {
  if (std::abs(dx) <= 1) return false;
  CTableLayout layout;
  if (!GetColumnScrollLayout(layout, device, context)) return false;
  const int C = static_cast<int>(GetNumColumns());
  const long k = layout.m_rect.right - 2L * layout.m_scrollBarThickness - layout.m_rect.left;
  if (k <= 0) return false;
  const auto right = [this](int n) { m_pColumnScroll->ScrollColumnsRight(n); };
  const auto left = [this](int n) { m_pColumnScroll->ScrollColumnsLeft(n); };
  if (!ScrollBySteps(ThumbDragSteps(dx, k, C - 1), right, left)) return false;
  if (m_pColumnScroll->GetFirstVisibleColumn() < 1) m_pColumnScroll->SetFirstVisibleColumn(1);
  const int lastPage = std::max(1, C - layout.GetNumColumnsFitting(C, false));
  if (m_pColumnScroll->GetFirstVisibleColumn() >= lastPage) {
    m_pColumnScroll->SetFirstVisibleColumn(lastPage);
  }
  RefreshScrolled(*this, layout, device, context);
  return true;
}

bool CTableDrawing::CanRefreshHorizontalScroll(IDraw3DDevice*, IPlotRefreshContext* context) const {
  const CTableLayout* layout = context ? GetScreenLayout(context->GetViewID()) : nullptr;
  return !layout || !layout->m_bUniformColumns;
}

// --- Column sizes and order

bool CTableDrawing::SetColumnWidth(int column, int width, IDraw3DDevice* device,
                                   IPlotRefreshContext* context) {
  if (!context) return false;
  const CTableLayout* cached = GetScreenLayout(context->GetViewID());
  int current = 0;
  if (cached) cached->GetColumnWidth(current, column, true);
  return ResizeColumn(column, width - current, device, context);
}

bool CTableDrawing::ResizeColumn(int column, int delta, IDraw3DDevice* device,
                                 IPlotRefreshContext* context) {
  if (!context) return false;
  CTableColumnAttribute* attribute = nullptr;
  const long id = ColumnIDOf(column);
  if (id != id::invalidID && GetPlotDoc()) {
    bool created = false;
    GetPlotDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, id);
  }
  const CTableLayout* cached = GetScreenLayout(context->GetViewID());
  if (!cached) {
    // Without a layout the column has no width to change yet: an empty layout stored here
    // would replace the first real one.
    m_pendingColumnResizes.emplace_back(column, delta);
    return true;
  }
  CTableLayout layout = *cached;
  int width = 0;
  layout.GetColumnWidth(width, column, true);
  // A drag past the column's left border leaves the narrowest column, never a negative width.
  const int resized = std::max(1, width + delta);
  if (attribute) attribute->m_columnWidth = resized;
  layout.SetColumnWidth(column, resized, false);
  StoreScreenLayout(context->GetViewID(), layout);
  m_bUserResizedColumns = true;
  return LayoutForScreen(device ? device : context->GetScreenDevice(), context);
}

bool CTableDrawing::LayoutForScreen(IDraw3DDevice* device, IPlotRefreshContext* context) {
  if (!m_screenLayouts.LayoutForScreen(device, context)) return false;
  const std::vector<std::pair<int, int>> pending = std::move(m_pendingColumnResizes);
  m_pendingColumnResizes.clear();
  bool ok = true;
  for (const auto& [column, delta] : pending)
    ok = ResizeColumn(column, delta, device, context) && ok;
  return ok;
}

void CTableDrawing::MoveColumn(int column, int position, IPlotRefreshContext* context,
                               IDraw3DDevice* device) {
  if (!m_bUserColumnOrder && IsTransposed()) return;
  const int columns = static_cast<int>(GetNumColumns());
  std::vector<int> order;
  BuildColumnOrder(order);
  for (int k = static_cast<int>(order.size()); k < columns; ++k) order.push_back(k);
  if (column < 0 || column >= columns) return;
  const int c = order[column];
  const int d = position;
  for (int& e : order) {
    if (c < d && c < e && e <= d) {
      --e;
    } else if (d < c && d <= e && e < c) {
      ++e;
    }
  }
  order[column] = d;
  if (GetPlotDoc()) {
    for (int k = 0; k < columns; ++k) {
      const long id = ColumnIDOf(k);
      if (id == id::invalidID) continue;
      CTableColumnAttribute* attribute = nullptr;
      bool created = false;
      if (GetPlotDoc()->GetDocAttribServer().GetAttribForEdit(created, &attribute, id) &&
          attribute) {
        attribute->m_columnSequence = order[k];
      }
    }
  }
  if (!context) return;
  const CTableLayout* cached = GetScreenLayout(context->GetViewID());
  if (!cached) return;
  CTableLayout layout = *cached;
  layout.m_columnOrder = order;
  const int first = m_pColumnScroll->GetFirstVisibleColumn();
  const int top = m_pRowScroll->GetTopRowIdx();
  ComputeColumnLines(layout, first, top, device, context, m_bClipLastColumn, m_bDrawWhenEmpty,
                     m_bGridLinesSpanTable);
  StoreScreenLayout(context->GetViewID(), layout);
  Plot2DProbe* probe = GetViewProbeData(context);
  probe->Clear();
  RegisterProbeRegions(layout, probe);
}

bool CTableDrawing::ResetColumnLayout(IPlotRefreshContext* context, IDraw3DDevice* device) {
  if (GetPlotDoc()) {
    PlotAttributeServer& server = GetPlotDoc()->GetDocAttribServer();
    for (int k = 0; k < static_cast<int>(GetNumColumns()); ++k) {
      const long id = ColumnIDOf(k);
      const CTableColumnAttribute* existing = nullptr;
      if (id == id::invalidID || !server.GetAttrib(&existing, id) || !existing) continue;
      CTableColumnAttribute* attribute = nullptr;
      bool created = false;
      if (server.GetAttribForEdit(created, &attribute, id) && attribute) {
        attribute->m_columnSequence = -1;
        attribute->m_columnWidth = -1;
      }
    }
  }
  m_bUserResizedColumns = false;
  m_bLayoutReset = true;
  if (!context) return false;
  return LayoutForScreen(device ? device : context->GetScreenDevice(), context);
}

// --- The rectangle manipulator face

void CTableDrawing::GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
                            IDraw3DDevice* device, IPlotRefreshContext* context) {
  // A table the view gave no place has no rectangle there.
  if (!HasPlaceInView(context)) {
    out = RECT{};
    return;
  }
  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  int margin = attribute->GetBorderLineWidth() + static_cast<int>(attribute->GetMargin().cy);
  if (context) context->ScreenToLogicalY(device, margin);
  position = RectPositionConstraints(true, 2 * margin, margin, margin, margin);
  CTableLayout layout;
  const bool bOk = GetScreenLayout(layout, device, context);
  KX_ASSERT(bOk);
  GetSizeConstraints(size, layout, device, context);
  // The box moved or sized is the one drawn: the frame with its scroll bars.
  out = LogicalRectOf(true, device, context);
}

void CTableDrawing::SetRect(IPlotRefreshContext* context, IDraw3DDevice* device, const RECT& rect,
                            bool positionChanged, bool sizeChanged) {
  // The table's own rectangle lies inside its scroll bars, which keep their thickness.
  CRect table(rect);
  const CTableLayout* layout = context ? GetScreenLayout(context->GetViewID()) : nullptr;
  if (layout) {
    CRect frame(layout->FrameWithScrollBars());
    CRect inner(layout->m_rect);
    context->DeviceToScreenRect(device, frame);
    context->DeviceToScreenRect(device, inner);
    frame.NormalizeRect();
    inner.NormalizeRect();
    context->LogicalToScreenRect(device, table);
    table.left += inner.left - frame.left;
    table.top += inner.top - frame.top;
    table.right += inner.right - frame.right;
    table.bottom += inner.bottom - frame.bottom;
    // A frame tracked narrower than its scroll bars (in a window of a few pixels) leaves the
    // table a pixel, never a rectangle turned inside out.
    table.right = std::max(table.right, table.left + 1);
    table.bottom = std::max(table.bottom, table.top + 1);
    PlotUtils::ScreenToLogicalRectExact(device, *context, table);
  }
  RectManipulatorMixin::SetRect(context, device, table, positionChanged, sizeChanged);
}

void CTableDrawing::GetTableRect(RECT& out, IDraw3DDevice* device, IPlotRefreshContext* context) {
  out = LogicalRectOf(false, device, context);
}

RECT CTableDrawing::LogicalRectOf(bool withScrollBars, IDraw3DDevice* device,
                                  IPlotRefreshContext* context) const {
  if (!context) return RECT{};
  const CTableLayout* layout = GetScreenLayout(context->GetViewID());
  if (!layout) return RECT{};
  CRect r(withScrollBars ? layout->FrameWithScrollBars() : layout->m_rect);
  context->DeviceToScreenRect(device, r);
  PlotUtils::ScreenToLogicalRectExact(device, *context, r);
  r.NormalizeRect();
  return r;
}

const OverlayLayoutAttribute* CTableDrawing::GetCurrentOverlayLayoutAttribute(
    IPlotRefreshContext* context, BasePlotDrawing*) {
  m_pManipulatedOverlay = FindOverlayLayout(context);
  return m_pManipulatedOverlay.get();
}

void CTableDrawing::StoreOverlayLayoutAttribute(std::unique_ptr<OverlayLayoutAttribute> attribute,
                                                IPlotRefreshContext* context, BasePlotDrawing*) {
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  if (!server || !attribute) return;
  const DockableOverlayLayoutAttribute* current = nullptr;
  std::unique_ptr<DockableOverlayLayoutAttribute> dockable;
  if (server->GetAttrib(&current, GetDrawingID()) && current) {
    dockable.reset(current->CloneAttribute());
  } else {
    dockable = std::make_unique<DockableOverlayLayoutAttribute>();
  }
  dockable->SetLayoutForDockMode(attribute->m_boundingRect, attribute->m_modifySize,
                                 attribute->m_modifyPosition, GetDockMode());
  server->SetAttrib(dockable.release(), GetDrawingID());
}
