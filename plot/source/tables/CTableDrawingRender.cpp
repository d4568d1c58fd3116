// Painting a table from its layout: shadow, background, border, highlighted cells, header and
// body cells, grid lines and the two scroll bars; and the thumbs' places, which probing shares.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/IVerticalRowScrollCoordinator.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/EDockMode.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LineRenderAttribute.h"
#include "plot/OverlayLayoutAttribute.h"
#include "probes/ProbeHitUtil.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableHeaderCell.h"
#include "tables/IHorizColumnScrollCoordinator.h"
#include "tables/TableScrollBarDrawer.h"

namespace {

// COLORREF keeps red in its low byte, so this value is yellow: red 255, green 255, blue 0.
constexpr COLORREF kCellHighlightColor = 0x00FFFF;
// With large-table limits, the most body rows and scrolled columns drawn.
constexpr int kMaxDrawnRows = 50;
// The count runs over display positions after the first visible one, whether or not a cell exists
// there; fixed columns are drawn in loops of their own and do not count.
constexpr int kMaxDrawnColumns = 40;
// The shortest thumb, in pixels at scale 1.
constexpr int kMinThumbLength = 10;

// Cuts toward zero, so negative coordinates move up, not down: 3.7 gives 3 and -3.7 gives -3. The
// scroll bar places depend on this when the table reaches below or left of the origin.
long Trunc(double v) { return static_cast<long>(v); }

void DrawSegment(vgl_DrawFun* df, const CTableLayout::Segment& s) {
  VKIDrawUtil::DrawLine(df, s[0], s[1], s[2], s[3], 0.0f, false);
}

}  // namespace

// Does nothing here. DrawTable calls it between the background fill and the border, so whatever is
// painted in it covers the background and lies under the border, highlights, text and grid.
void CTableDrawing::DrawUnderlay(IDraw3DDevice*, const CTableLayout&) {}

// Paints back to front, so the order of the steps decides what stays visible. Each path returns
// true, also those that paint nothing, so the result does not tell whether the table appeared.
bool CTableDrawing::DrawTable(IDraw3DDevice* device, const CTableLayout& layout,
                              IPlotRefreshContext* context) {
  // GetDrawnRect and GetDrawnPartAt repeat this condition; the three must change together, or
  // probing would find a table that was not painted.
  if ((GetNumColumns() == 0 && GetNumRows() == 0) || (m_cells.empty() && !m_bDrawWhenEmpty)) {
    return true;
  }
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return true;
  const int dockMode = GetDockMode();
  const RECT& rect = layout.m_rect;
  const CTableRenderAttribute* attribute = GetTableRenderAttribute(context);
  const bool highlighted = IsSelected();
  // Neither subView nor drawContext is named again; as locals they live until the function returns
  // and so span all the painting below.
  PlotSubViewContext subView(device, nullptr);
  const std::unique_ptr<IVelContext> drawContext = CreateDrawContext(device, context);

  // A docked table gets no shadow; GetDrawnRect and GetDrawnPartAt make the same dock test. Depth
  // 1.0 becomes a z of 0 in DrawShadow.
  if (dockMode == DM_NONE) DrawShadow(device, layout, 1.0, context);

  VKIRenderContext rc(df);
  rc.SetColor(attribute->GetBackgroundColor());
  VKIDrawUtil::DrawRectFromRect(df, rect, 0.0f, 0, false);

  DrawUnderlay(device, layout);

  LineRenderAttribute border;
  border.SetColor(attribute->GetBorderLineColor());
  // Clamped before the cast: a width of -1 would otherwise turn into a huge unsigned number.
  border.SetWidth(static_cast<unsigned>(std::max(0, attribute->GetBorderLineWidth())));
  border.SetStyle(LINESTYLE_SOLID);
  VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, GetPlotDoc(), context, border, highlighted,
                                             false);
  VKIDrawUtil::DrawRectFromRect(df, rect, 0.0f, 1, false);

  // Highlights come before the cells, so that their filled rectangles lie under the text and not
  // over it.
  DrawCellHighlights(device, layout, context);
  // Goes through all header and body cells, also those scrolled away that the two draw calls below
  // pass over, and has to run before them so as not to undo what they record.
  for (auto& [column, header] : m_headerCells) header->ForgetTruncation();
  for (auto& [row, cells] : m_cells)
    for (auto& [column, cell] : cells) cell->ForgetTruncation();
  DrawHeaderCells(device, context);
  DrawBodyRows(*m_pRowScroll, device, layout, context);

  // The grid gets its own context and comes after the cells, so its lines stay visible over the
  // cell highlights.
  LineRenderAttribute grid;
  grid.SetColor(attribute->GetGridLineColor());
  grid.SetWidth(static_cast<unsigned>(std::max(0, attribute->GetGridLineWidth())));
  grid.SetStyle(LINESTYLE_SOLID);
  VKIRenderContext gridContext(df);
  VKIDrawUtil::ApplyHighlightedLineAttribute(gridContext, device, GetPlotDoc(), context, grid,
                                             highlighted, false);
  if (m_bAllRowLines) {
    // A hidden row adds no height: its line would lie on the one before.
    const CTableLayout::Segment* previous = nullptr;
    for (const CTableLayout::Segment& line : layout.m_rowLines) {
      // Comparing neighbours is enough because equal lines follow each other: lines at heights 80,
      // 60, 60, 60 and 40 are drawn at 80, 60 and 40.
      if (!previous || *previous != line) DrawSegment(df, line);
      previous = &line;
    }
  } else if (!layout.m_rowLines.empty()) {
    DrawSegment(df, layout.m_rowLines.front());
  }
  for (const CTableLayout::Segment& line : layout.m_columnLines) DrawSegment(df, line);

  // The bars come last and lie over the border where they overlap it. GetDrawnPartAt asks
  // ShowsScrollBars and the same two layout tests, so that probing agrees with the painting.
  if (ShowsScrollBars(device)) {
    if (layout.NeedsHorizontalScrollBar()) DrawHorizontalScrollBar(device, rect, layout, context);
    if (layout.NeedsVerticalScrollBar()) DrawVerticalScrollBar(device, layout, context);
  }
  return true;
}

// The shadow belongs to the frame grown by the needed scroll bars, not to m_rect alone;
// GetDrawnRect and GetDrawnPartAt start from the same frame.
void CTableDrawing::DrawShadow(IDraw3DDevice* device, const CTableLayout& layout, double depth,
                               IPlotRefreshContext*) {
  if (!m_bDropShadow) return;
  VKIDrawUtil::DrawShadow(device, layout.FrameWithScrollBars(), static_cast<float>(depth - 1.0),
                          GetGlobalPlotScaleFactor(), false);
}

// Gives the box around the frame and its shadow, in the layout's coordinates, or a zero rectangle
// when the view has no layout or DrawTable would paint nothing.
RECT CTableDrawing::GetDrawnRect(const IPlotRefreshContext& context) const {
  const CTableLayout* layout = GetScreenLayout(context.GetViewID());
  if (!layout || (GetNumColumns() == 0 && GetNumRows() == 0) ||
      (m_cells.empty() && !m_bDrawWhenEmpty))
    return RECT{0, 0, 0, 0};
  const RECT frame = layout->FrameWithScrollBars();
  if (GetDockMode() != DM_NONE || !m_bDropShadow) return frame;
  const RECT shadow = VKIDrawUtil::ShadowRect(frame, GetGlobalPlotScaleFactor());
  // The y axis points up, so the union takes the larger top and the smaller bottom: a frame from
  // 100 down to 20 and a shadow from 94 down to 14 give 100 down to 14.
  return RECT{std::min(frame.left, shadow.left), std::max(frame.top, shadow.top),
              std::max(frame.right, shadow.right), std::min(frame.bottom, shadow.bottom)};
}

// Tests one screen pixel against what DrawTable paints, topmost first: the frame and scroll bars,
// then the shadow. It takes the bars' places from the same functions as the painting, so a change
// there reaches both. Layout rectangles have y pointing up; after DeviceToScreenRect the
// comparisons are made in pixels with y pointing down.
CTableDrawing::DrawnPart CTableDrawing::GetDrawnPartAt(int x, int y, const IDraw3DDevice* device,
                                                       const IPlotRefreshContext& context) const {
  const CTableLayout* layout = GetScreenLayout(context.GetViewID());
  if (!layout || (GetNumColumns() == 0 && GetNumRows() == 0) ||
      (m_cells.empty() && !m_bDrawWhenEmpty))
    return DrawnPart::kNone;
  // With both bars this rectangle also covers the square between their ends, which neither bar
  // paints; the corner test below takes it out again.
  const RECT frame = layout->FrameWithScrollBars();
  // The attributes are only read.
  auto* view = const_cast<IPlotRefreshContext*>(&context);
  const bool bars = ShowsScrollBars(const_cast<IDraw3DDevice*>(device));
  CRect screen(frame);
  context.DeviceToScreenRect(device, screen);
  const RECT framePixels = ProbeHitUtil::OutlinePixelRect(screen);
  // The vertical scroll bar is drawn outside the frame's line, reaching past its corners; the
  // horizontal one a border's width past the frame's sides and below it.
  RECT barPixels{};
  // barPixels stays zero unless the vertical bar is shown, which also keeps the corner test below
  // false.
  bool onBar = false;
  if (bars && layout->NeedsVerticalScrollBar()) {
    const ScrollBarPlace place = GetVerticalScrollBarPlace(*layout, view);
    CRect bar(place.bar);
    context.DeviceToScreenRect(device, bar);
    barPixels = ProbeHitUtil::FillPixelRect(bar);
    onBar = TableScrollBarDrawer::DrawsScreenPixel(place.bar, place.thumb, false, x, y, device,
                                                   context);
  }
  if (bars && layout->NeedsHorizontalScrollBar()) {
    const ScrollBarPlace place = GetHorizontalScrollBarPlace(layout->m_rect, *layout, view);
    onBar = onBar || TableScrollBarDrawer::DrawsScreenPixel(place.bar, place.thumb, true, x, y,
                                                            device, context);
  }
  // Neither bar is drawn on the square below the vertical bar and right of the horizontal bar:
  // what shows there is the shadow, or what lies under the table.
  const bool corner = layout->NeedsHorizontalScrollBar() && barPixels.right > barPixels.left &&
                      x >= barPixels.left && y >= barPixels.bottom;
  // A corner pixel is left out here but still goes on to the shadow test, since the shadow can
  // show through there.
  if (!corner && ProbeHitUtil::HoldsPixel(framePixels, x, y)) return DrawnPart::kFrame;
  // Needed besides the frame test because the bars reach a border's width past the frame.
  if (onBar) return DrawnPart::kFrame;
  if (GetDockMode() != DM_NONE || !m_bDropShadow) return DrawnPart::kNone;
  // Comes last because the frame and the bars cover the shadow where they overlap.
  CRect shadow(VKIDrawUtil::ShadowRect(frame, GetGlobalPlotScaleFactor()));
  context.DeviceToScreenRect(device, shadow);
  return ProbeHitUtil::HoldsPixel(ProbeHitUtil::FillPixelRect(shadow), x, y) ? DrawnPart::kShadow
                                                                             : DrawnPart::kNone;
}

// True when the view has an overlay layout that changes the table's size or its position; one of
// the two is enough, and without an overlay the answer is false.
bool CTableDrawing::IsPlaceKept(IPlotRefreshContext& context) const {
  const std::unique_ptr<OverlayLayoutAttribute> overlay = FindOverlayLayout(&context);
  return overlay && (overlay->m_modifySize || overlay->m_modifyPosition);
}

// Handles the fixed rows first, then the rows from the scroll position on. A fixed row is passed
// as its own top row, since it does not move with scrolling.
void CTableDrawing::DrawCellHighlights(IDraw3DDevice* device, const CTableLayout& layout,
                                       IPlotRefreshContext* context) {
  const int fixedRows = static_cast<int>(GetNumFixedRows());
  for (int i = 0; i < fixedRows; ++i) {
    const auto it = m_cells.find(i);
    if (it != m_cells.end()) DrawRowCellHighlights(it->second, i, i, device, context);
  }
  const int r = m_pRowScroll->GetTopRowIdx();
  int budget = GetNumRowsFitting(layout, r, true);
  // lower_bound and the map's order skip rows without cells, and such gaps use no budget: with top
  // row 5, cells in rows 5, 7 and 8 and a budget of 2, rows 5 and 7 are handled.
  for (auto it = m_cells.lower_bound(r); it != m_cells.end() && budget > 0; ++it, --budget) {
    DrawRowCellHighlights(it->second, r, it->first, device, context);
  }
}

// Fills the rectangle of each highlighted cell of one row. A highlighted position without a cell
// object gets nothing. The loop runs over column indices, not display positions, and leaves it to
// GetCellRect to place the cell.
void CTableDrawing::DrawRowCellHighlights(CellRow& cells, int topRow, int row,
                                          IDraw3DDevice* device, IPlotRefreshContext* context) {
  vgl_DrawFun* df = device ? device->GetDrawFun() : nullptr;
  if (!df) return;
  const int fixedColumns = static_cast<int>(GetNumFixedColumns());
  const int firstColumn = m_pColumnScroll->GetFirstVisibleColumn();
  for (int c = 0; c < static_cast<int>(GetNumColumns()); ++c) {
    const auto it = cells.find(c);
    if (it == cells.end() || !IsCellHighlighted(c, row)) continue;
    RECT r;
    // Fixed columns get 0 as first visible column because they do not scroll.
    it->second->GetCellRect(r, topRow, c >= fixedColumns ? firstColumn : 0, device, context, *this);
    VKIRenderContext rc(df);
    rc.SetColor(kCellHighlightColor);
    VKIDrawUtil::DrawRectFromRect(df, r, 0.0f, 0, false);
  }
}

// Fixed columns come first, then the scrolled ones from the first visible position. Draw's answer
// is ignored, so a header without room does not end the loop, unlike a cell in DrawRow.
void CTableDrawing::DrawHeaderCells(IDraw3DDevice* device, IPlotRefreshContext* context) {
  const int topRow = m_pRowScroll->GetTopRowIdx();
  const int fixedColumns = static_cast<int>(GetNumFixedColumns());
  for (int c = 0; c < fixedColumns; ++c) {
    if (CTableHeaderCell* header = GetColumnHeaderCell(c)) {
      header->Draw(topRow, 0, device, context, *this);
    }
  }
  const int first = m_pColumnScroll->GetFirstVisibleColumn();
  int drawn = 0;
  for (int p = first; p < static_cast<int>(GetNumColumns()); ++p) {
    // With first at 10, the last position tried is 49. Positions without a header cell count too.
    if (m_bLargeTableLimits && drawn >= kMaxDrawnColumns) break;
    ++drawn;
    // The loop runs over display positions; the headers are looked up by column, hence the
    // mapping.
    if (CTableHeaderCell* header = GetColumnHeaderCell(MapDisplayColumnToColumn(p))) {
      header->Draw(topRow, first, device, context, *this);
    }
  }
}

// Draws the fixed rows, then those from the top row down, and stops at the first row of which
// DrawRow draws nothing. DrawRow reads the top row from m_pRowScroll itself, so rowScroll has to
// be that same coordinator for the two to agree.
void CTableDrawing::DrawBodyRows(IVerticalRowScrollCoordinator& rowScroll, IDraw3DDevice* device,
                                 const CTableLayout& layout, IPlotRefreshContext* context) {
  const int topRow = rowScroll.GetTopRowIdx();
  // Example: 200 rows with top row 20 leave 180, which the large-table limit cuts to 50. Fixed
  // rows are outside this budget.
  int budget = static_cast<int>(GetNumRows()) - topRow;
  if (m_bLargeTableLimits) budget = std::min(budget, kMaxDrawnRows);
  for (int i = 0; i < static_cast<int>(GetNumFixedRows()); ++i) {
    const auto it = m_cells.find(i);
    if (it == m_cells.end()) continue;
    if (!DrawRow(it->second, device, context, true)) return;
  }
  for (auto it = m_cells.lower_bound(topRow); it != m_cells.end() && budget > 0; ++it, --budget) {
    int height = 0;
    // Without this skip, a hidden row whose cells draw nothing would end the whole pass. The
    // loop's step still runs on continue, so a hidden row uses up budget.
    if (layout.GetRowHeight(height, it->first) && height == 0) continue;  // a hidden row
    if (!DrawRow(it->second, device, context, false)) return;
  }
}

// Draws one row from left to right and tells whether anything of it was drawn; DrawBodyRows takes
// false as the sign to stop.
bool CTableDrawing::DrawRow(CellRow& cells, IDraw3DDevice* device, IPlotRefreshContext* context,
                            bool fixedRow) {
  // A fixed row is placed from row 0, whatever the scroll position.
  const int topRow = fixedRow ? 0 : m_pRowScroll->GetTopRowIdx();
  const int fixedColumns = static_cast<int>(GetNumFixedColumns());
  bool drawn = false;
  for (int c = 0; c < fixedColumns; ++c) {
    const auto it = cells.find(c);
    if (it == cells.end()) continue;
    const bool answer = it->second->Draw(topRow, 0, device, context, *this);
    drawn = drawn || answer;
    if (!answer) break;
  }
  // When none of the fixed cells drew, the scrolled cells are not tried. A row that has no cells
  // in its fixed columns ends here as well.
  if (fixedColumns > 0 && !drawn) return false;
  const int first = m_pColumnScroll->GetFirstVisibleColumn();
  int count = 0;
  for (int p = first; p < static_cast<int>(GetNumColumns()); ++p) {
    if (m_bLargeTableLimits && count >= kMaxDrawnColumns) break;
    ++count;
    const auto it = cells.find(MapDisplayColumnToColumn(p));
    // A missing cell counts as drawn, so a gap neither ends the row nor makes DrawBodyRows stop.
    const bool answer =
        it == cells.end() ? true : it->second->Draw(topRow, first, device, context, *this);
    drawn = drawn || answer;
    // Positions go from left to right, so after the first cell that does not draw, the rest of the
    // row is left out.
    if (!answer) break;
  }
  return drawn;
}

namespace {
// The border width w of the formulas: the view's, else the one the layout was made with.
int BorderWidth(const CTableDrawing& table, const CTableLayout& layout,
                IPlotRefreshContext* context) {
  return context ? table.GetTableRenderAttribute(context)->GetBorderLineWidth()
                 : layout.m_borderWidth;
}
}  // namespace

// Gives the bar right of the table, moved by the scaled border width. With scale 1, border 1,
// thickness 12 and a table from 0 to 200 across and 100 down to 0, the bar spans 201 to 213 across
// and 101 down to -1.
CTableDrawing::ScrollBarPlace CTableDrawing::GetVerticalScrollBarPlace(
    const CTableLayout& layout, IPlotRefreshContext* context) const {
  const double s = GetGlobalPlotScaleFactor();
  const double t = layout.m_scrollBarThickness;
  const double w = BorderWidth(*this, layout, context);
  const RECT& r = layout.m_rect;
  ScrollBarPlace place;
  place.bar = RECT{Trunc(r.right + s * w), Trunc(r.top + s * w), Trunc(r.right + s * t + s * w),
                   Trunc(r.bottom - s * w)};
  place.thumb = GetVerticalThumbRect(layout, context);
  // An empty thumb has to stay empty: widening a zero rectangle by the border would give it a
  // width.
  if (!CTableLayout::IsEmpty(place.thumb)) {
    place.thumb.left = Trunc(place.thumb.left - s * w);
    place.thumb.right = Trunc(place.thumb.right + s * w);
  }
  return place;
}

// Gives the bar below the table. With scale 1, border 1, thickness 12 and the table's bottom at 0,
// it runs from -1 down to -13, and a border's width past both sides.
CTableDrawing::ScrollBarPlace CTableDrawing::GetHorizontalScrollBarPlace(
    const RECT& rect, const CTableLayout& layout, IPlotRefreshContext* context) const {
  const double s = GetGlobalPlotScaleFactor();
  const double t = layout.m_scrollBarThickness;
  const double w = BorderWidth(*this, layout, context);
  ScrollBarPlace place;
  place.bar = RECT{Trunc(rect.left - s * w), Trunc(rect.bottom - s * w), Trunc(rect.right + s * w),
                   Trunc((rect.bottom - s * w) - s * t)};
  place.thumb = GetHorizontalThumbRect(rect, layout, context);
  return place;
}

void CTableDrawing::DrawVerticalScrollBar(IDraw3DDevice* device, const CTableLayout& layout,
                                          IPlotRefreshContext* context) {
  const ScrollBarPlace place = GetVerticalScrollBarPlace(layout, context);
  TableScrollBarColors colors;
  colors.m_orientation = 0;
  TableScrollBarDrawer::Draw(colors, device, place.bar, place.thumb, GetGlobalPlotScaleFactor());
}

void CTableDrawing::DrawHorizontalScrollBar(IDraw3DDevice* device, const RECT& rect,
                                            const CTableLayout& layout,
                                            IPlotRefreshContext* context) {
  const ScrollBarPlace place = GetHorizontalScrollBarPlace(rect, layout, context);
  TableScrollBarColors colors;
  colors.m_orientation = 1;
  TableScrollBarDrawer::Draw(colors, device, place.bar, place.thumb, GetGlobalPlotScaleFactor());
}

// Finds the thumb from the share of rows that fit and the number of rows scrolled past, or a zero
// rectangle when there is no track or nothing to scroll. GetVerticalScrollBarPlace widens the
// result by the border.
RECT CTableDrawing::GetVerticalThumbRect(const CTableLayout& layout,
                                         IPlotRefreshContext* context) const {
  const double s = GetGlobalPlotScaleFactor();
  const double t = layout.m_scrollBarThickness;
  const double w = BorderWidth(*this, layout, context);
  const RECT& r = layout.m_rect;
  // The track is the height without one bar thickness at each end, plus the border twice: height
  // 400, thickness 12 and border 1 at scale 1 give 400 - 24 + 2 = 378.
  const long k = Trunc((r.top - r.bottom) - 2 * t * s + 2 * s * w);
  // Signed counts: hidden rows can make the shown rows fewer than the fixed ones.
  const long fixedRows = static_cast<long>(GetNumFixedRows());
  const long m = static_cast<long>(GetNumShownRows(layout)) - fixedRows;
  // Also keeps the divisions by m below from dividing by zero.
  if (k < 0 || m <= 0) return RECT{};
  const int top = m_pRowScroll->GetTopRowIdx();
  const long n = GetNumRowsFitting(layout, top, true);
  // Multiplied first and divided in whole numbers: a track of 378 with 20 of 100 rows fitting
  // gives 7560 / 100 = 75.
  double g = static_cast<double>(k * n / m);
  if (g < kMinThumbLength) g = kMinThumbLength * s;
  // The offset is subtracted because y points up. With the table's top at 400 and top row 10 of
  // those 100, y1 is 389 - 37.8, cut to 351, and y2 is 276.
  long y1 = Trunc((r.top + s * w - s * t) - static_cast<double>(top - fixedRows) / m * k);
  long y2 = Trunc(y1 - g);
  // Near the end of the scrolling, the minimum length or rounding can push the thumb past the
  // track; it is then set at the track's lower end with its length kept from there.
  if (y2 < r.bottom + s * t) {
    y2 = Trunc(r.bottom + s * t - s * w);
    y1 = Trunc(y2 + s * w + g);
  }
  return RECT{r.right, y1, Trunc(r.right + s * t), y2};
}

// The horizontal counterpart, working on display positions. It returns a zero rectangle when the
// fixed columns are wider than the frame, the track is negative or there is no column to scroll.
RECT CTableDrawing::GetHorizontalThumbRect(const RECT& rect, const CTableLayout& layout,
                                           IPlotRefreshContext* context) const {
  const double s = GetGlobalPlotScaleFactor();
  const long t = layout.m_scrollBarThickness;
  const long w = BorderWidth(*this, layout, context);
  const long L = rect.left;
  const long R = rect.right;
  const long B = rect.bottom;
  const int p = m_pColumnScroll->GetFirstVisibleColumn();
  const long n = layout.GetNumColumnsFitting(p, true);
  const long f = layout.GetFixedColumnsWidth();
  // Example at scale 1: width 300, border 1 and thickness 12 give 300 + 2 - 24 = 278. The scale is
  // applied after the test.
  long k = R - L + 2 * w - 2 * t;
  if (R - L + 2 * w - f < 0 || k < 0) return RECT{};
  k = Trunc(k * s);
  const long columns = static_cast<long>(GetNumColumns());
  const long fixedColumns = static_cast<long>(GetNumFixedColumns());
  const long scrollable = columns - fixedColumns;
  if (scrollable <= 0) return RECT{};
  // Whole-number division: 278 * 3 / 9 gives 92 for 3 of 9 scrollable columns fitting.
  double g = static_cast<double>(k * n / scrollable);
  if (g < kMinThumbLength) g = kMinThumbLength * s;
  const long top = Trunc(B - s * w);
  const long bottom = Trunc(top - s * t);
  long x1 = 0;
  long x2 = 0;
  // While columns remain to the right of the view, the thumb follows p. With 10 columns, 1 fixed,
  // 3 fitting and p = 4, x1 is 92.67 + 11, cut to 103, and x2 is 194. From p = 7 on, the last
  // columns are in view and the thumb is set at the right end.
  if (p < columns - n) {
    x1 = Trunc(static_cast<double>(p - fixedColumns) / scrollable * k + (L - s * w + s * t));
    x2 = Trunc(x1 - s * w + s * g);
    if (x2 > R - s * t) {
      x2 = Trunc(s * w + R - s * t);
      x1 = Trunc(x2 - g);
    }
  } else {
    x2 = Trunc(R - s * t + s * w);
    x1 = Trunc(x2 - g - s * w);
  }
  return RECT{x1, top, x2, bottom};
}

// Lays the table out again for the context's screen device; without a context nothing happens. A
// table docked left or right also has the document's layout invalidated in all views.
void CTableDrawing::OnSizeChanged(IDraw3DDevice*, RectManipulatorMixin*,
                                  IPlotRefreshContext* context) {
  if (!context) return;
  // The call stands outside the assertion, so the layout is made whatever KX_ASSERT expands to.
  const bool bOk = LayoutForScreen(context->GetScreenDevice(), context);
  KX_ASSERT(bOk);
  const int dockMode = GetDockMode();
  if ((dockMode == DM_RIGHT || dockMode == DM_LEFT) && GetPlotDoc()) {
    GetPlotDoc()->InvalidateLayoutInAllViews(true, false);
  }
}
