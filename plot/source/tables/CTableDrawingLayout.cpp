// The table's layout in a view: measuring cells, sizing, placing the table floating or docked,
// and its grid lines.
#include <algorithm>

#include "engine/IVerticalRowScrollCoordinator.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "mfc/core/CRect.h"
#include "plot/CTableRenderAttribute.h"
#include "plot/DockableOverlayLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/IDisplayTypeManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/OverlayLayoutAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "probes/RectSizeConstraints.h"
#include "tables/CTableCell.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableHeaderCell.h"
#include "tables/IHorizColumnScrollCoordinator.h"

namespace {
// A table anchored at the bottom left keeps this many pixels above the bottom of its area.
constexpr long kBottomAnchorGap = 10;
}  // namespace

// Goes through the full lookup and throws the clone away, so it answers true in exactly the cases
// where ComputeLayout finds an overlay to work with.
bool CTableDrawing::HasPlaceInView(IPlotRefreshContext* context) const {
  return FindOverlayLayout(context) != nullptr;
}

// Looks in the view's attribute server under this drawing's ID. A dockable attribute wins and
// yields the layout for the current dock mode; otherwise the plain overlay attribute is used. The
// caller gets a clone of its own, which lets ComputeDockedLayout overwrite the bounding rectangle
// without changing the view's attribute. Null means no context, no server or neither attribute.
std::unique_ptr<OverlayLayoutAttribute> CTableDrawing::FindOverlayLayout(
    IPlotRefreshContext* context) const {
  PlotAttributeServer* server = context ? context->GetViewAttrServer() : nullptr;
  if (!server) return nullptr;
  const DockableOverlayLayoutAttribute* dockable = nullptr;
  if (server->GetAttrib(&dockable, GetDrawingID()) && dockable) {
    std::unique_ptr<DockableOverlayLayoutAttribute> copy(dockable->CloneAttribute());
    // The chosen layout is cloned once more because the dockable copy it comes from is destroyed
    // when this block ends.
    return std::unique_ptr<OverlayLayoutAttribute>(
        copy->GetLayoutForDockMode(GetDockMode()).CloneAttribute());
  }
  const OverlayLayoutAttribute* own = nullptr;
  if (server->GetAttrib(&own, GetDrawingID()) && own) {
    return std::unique_ptr<OverlayLayoutAttribute>(own->CloneAttribute());
  }
  return nullptr;
}

// Maps each ID the display type manager reports to whether it has at least one visible drawing. An
// ID the manager does not report has no entry, and without a manager or context the map is empty,
// so the row and column checks that take this map must cope with missing IDs.
CTableDrawing::VisibilityMap CTableDrawing::VisibleItems(IPlotRefreshContext* context) const {
  VisibilityMap shown;
  const IDisplayTypeManager* manager =
      GetPlotDoc() ? GetPlotDoc()->GetDisplayTypeManager() : nullptr;
  if (manager && context) {
    ISourceDrawingMapper::DrawingMap visible;
    manager->GetAllVisibleDrawings(visible, *context);
    for (const auto& [id, drawings] : visible) shown[id] = !drawings.empty();
  }
  return shown;
}

// True while neither the overlay nor a column carries a size set by the user and the table is
// movable. A null overlay counts as not user-sized. The measuring methods pass the result on with
// each height or width they store.
bool CTableDrawing::IsAutoSizing(const OverlayLayoutAttribute* overlay) const {
  return !(overlay && overlay->m_modifySize) && !m_bUserResizedColumns && m_bUserMovable;
}

bool CTableDrawing::GetScreenLayout(CTableLayout& layout, IDraw3DDevice* device,
                                    IPlotRefreshContext* context) {
  if (!device || !context) return false;
  return GetLayoutForDevice(device, context, layout);
}

// Runs a layout pass and commits its side effects to the table. ComputeTableLayout hands back
// changed visibility marks in maps instead of setting them, so trial passes can drop them; this
// method applies them, and only after success.
bool CTableDrawing::ComputeLayout(IDraw3DDevice* device, IPlotRefreshContext* context,
                                  CTableLayout& layout) {
  const std::unique_ptr<OverlayLayoutAttribute> overlay = FindOverlayLayout(context);
  if (!overlay) return false;
  // Must come before the layout pass: it refreshes m_columnBudget from the first visible column.
  // The returned budget is not needed here.
  EstimateColumnBudget(layout, device, context, overlay.get());
  std::map<int, bool> rowMarks;
  std::map<int, bool> columnMarks;
  const bool ok = ComputeTableLayout(layout, rowMarks, columnMarks, device, context, overlay.get(),
                                     GetDockMode());
  if (ok) {
    if (context) layout.m_borderWidth = GetTableRenderAttribute(context)->GetBorderLineWidth();
    // Cleared after a successful pass, since ComputeTableLayout reads the flag to decide whether
    // to start from an empty layout. When no overlay is found the flag stays set for the next
    // attempt.
    m_bLayoutReset = false;
    for (const auto& [row, shown] : rowMarks) SetRowMarkedShown(row, shown);
    for (const auto& [column, shown] : columnMarks) SetColumnMarkedShown(column, shown);
    // With all columns fitting there is nothing to scroll, so the position returns to the first
    // column after the fixed ones. Otherwise an old offset would hide columns once a bar is needed
    // again.
    if (!layout.NeedsHorizontalScrollBar()) {
      m_pColumnScroll->SetFirstVisibleColumn(static_cast<int>(GetNumFixedColumns()));
    }
    // A row position shared with a plot's rows is the plot's to keep.
    if (!layout.NeedsVerticalScrollBar() && m_ownedRowScroll) {
      m_pRowScroll->SetTopRow(static_cast<int>(GetNumFixedRows()));
    }
  }
  return ok;
}

// Fills the layout in dependent steps: column order and counts, header, row and column sizes,
// hidden items, table size, rectangle, then grid lines. Each step reads what earlier ones stored:
// the rectangle needs the table size, and the lines need the rectangle and the final widths.
// Visibility changes go into rowMarks and columnMarks for the caller to apply or drop.
bool CTableDrawing::ComputeTableLayout(CTableLayout& layout, std::map<int, bool>& rowMarks,
                                       std::map<int, bool>& columnMarks, IDraw3DDevice* device,
                                       IPlotRefreshContext* context,
                                       const OverlayLayoutAttribute* overlay, int dockMode) {
  const double scale = GetGlobalPlotScaleFactor();
  // A table with no columns gets an empty layout and still counts as success; both mark maps stay
  // untouched.
  if (m_columnDescriptions.empty()) {
    layout.Reset(scale);
    return true;
  }
  BuildColumnOrder(layout.m_columnOrder);
  const bool userSized = overlay && overlay->m_modifySize;
  // Old sizes are dropped only if a reset is pending and no width or size comes from the user or
  // from stored column positions, as a reset would lose those.
  if (!userSized && !m_bUserResizedColumns && !HasStoredColumnPositions() && m_bLayoutReset) {
    layout.Reset(scale);
  }
  layout.m_numColumns = GetNumColumns();
  layout.m_numRows = GetNumRows();
  layout.m_fixedColumns = static_cast<int>(GetNumFixedColumns());
  layout.m_fixedRows = static_cast<int>(GetNumFixedRows());
  // The user's rectangle is kept in logical units while table sizes are in screen pixels, so it is
  // converted first. Without a context no conversion is possible and the layout keeps the size it
  // has.
  if (userSized && context) {
    CRect user(overlay->m_boundingRect);
    context->LogicalToScreenRect(device, user);
    layout.SetTableSize(user.Width(), user.Height());
  }
  ComputeHeaderHeight(layout, device, context, overlay);
  MeasureRowHeights(layout, device, context, overlay, false);
  // Once the user has resized columns, the last argument restricts measuring to columns that have
  // no width yet, so dragged widths survive the pass.
  MeasureColumnWidths(layout, device, context, overlay, m_bUserResizedColumns);

  const VisibilityMap shown = VisibleItems(context);
  const bool autoSize = IsAutoSizing(overlay);
  // Rows are taken to be numbered from 0 to m_cells.size() - 1. A hidden row has its measured
  // height replaced by 0; a row that was marked hidden and is shown again is measured anew and its
  // mark change recorded.
  for (int r = 0; r < static_cast<int>(m_cells.size()); ++r) {
    if (IsRowShown(r, shown)) {
      if (!IsRowMarkedShown(r)) {
        MeasureRowHeight(layout, r, device, context, overlay);
        rowMarks[r] = true;
      }
    } else {
      layout.SetRowHeight(r, 0, autoSize);
      rowMarks[r] = false;
    }
  }
  // Here p is a display position, while widths and marks are keyed by column, so it is mapped
  // before use.
  for (int p = m_pColumnScroll->GetFirstVisibleColumn(); p < static_cast<int>(m_headerCells.size());
       ++p) {
    const int c = MapDisplayColumnToColumn(p);
    if (!IsColumnShown(c, shown)) {
      layout.SetColumnWidth(c, 0, autoSize);
      columnMarks[c] = false;
    } else if (!IsColumnMarkedShown(c)) {
      MeasureColumnWidth(layout, c, device, context, overlay);
      columnMarks[c] = true;
    }
  }

  // A layout made afresh (the cached one dropped when the table's rows changed) has no size of
  // its own to keep: it takes the size of what it measured, user-resized columns or not.
  int width = 0, height = 0;
  if (!userSized && (!layout.GetTableSize(width, height) || width <= 0 || height <= 0))
    layout.UpdateTableSize();

  bool useRect = false;
  RECT rect{};
  // This call may supply a rectangle of its own through useRect and rect. It then replaces the
  // overlay's rectangle and also switches off the default-place limit further down.
  SyncRowLayouts(layout, useRect, rect, overlay, device, context, dockMode);
  if (!useRect) rect = overlay ? overlay->m_boundingRect : RECT{0, 0, 10000, 10000};
  SIZE maxSize;
  // Without a maximum floating size, the rectangle's own extent becomes the limit. Both are in
  // logical units here; ComputeTableRect converts them to pixels.
  if (!GetMaxFloatingSize(maxSize)) {
    maxSize.cx = rect.right - rect.left;
    maxSize.cy = rect.bottom - rect.top;
  }
  // A floating table in its default place takes no more than the place: where the view has
  // too little room for all of it, it scrolls rather than passing its place.
  const bool defaultPlace = overlay && !overlay->m_modifySize && !overlay->m_modifyPosition;
  if (dockMode == DM_NONE && !useRect && defaultPlace) {
    maxSize.cx = std::min<long>(maxSize.cx, rect.right - rect.left);
    // At the bottom left the table keeps its gap above the place's bottom.
    int gap = m_anchor == 2 ? static_cast<int>(kBottomAnchorGap) : 0;
    // The gap is in pixels but maxSize is logical, so it is converted before being subtracted.
    // With one unit per pixel, a place 300 high leaves 290 for the table; raised by the gap of 10,
    // its top then just meets the top of the place.
    if (gap != 0 && context) context->ScreenToLogicalY(device, gap);
    maxSize.cy = std::min<long>(maxSize.cy, rect.bottom - rect.top - gap);
  }
  ComputeTableRect(layout, device, context, m_anchor, rect, userSized, dockMode,
                   static_cast<int>(maxSize.cx), static_cast<int>(maxSize.cy));
  // Has to follow ComputeTableRect, because it compares widths with the final rectangle, and
  // precede the grid lines, because they are drawn from the adjusted widths.
  if (!userSized && !m_bUserResizedColumns) FitFirstColumnWidth(layout, device, context);

  // The scroll positions count only while a bar is needed. ComputeLayout resets stale ones after
  // this method returns, so they must be ignored here or the lines would start at the wrong column
  // or row.
  const int firstColumn = layout.NeedsHorizontalScrollBar()
                              ? m_pColumnScroll->GetFirstVisibleColumn()
                              : static_cast<int>(GetNumFixedColumns());
  const int topRow = layout.NeedsVerticalScrollBar() ? m_pRowScroll->GetTopRowIdx()
                                                     : static_cast<int>(GetNumFixedRows());
  ComputeColumnLines(layout, firstColumn, topRow, device, context, m_bClipLastColumn,
                     m_bDrawWhenEmpty, m_bGridLinesSpanTable);
  ComputeRowLines(layout, firstColumn, topRow, device, context, m_bClipLastColumn, m_bDrawWhenEmpty,
                  m_bGridLinesSpanTable);
  return true;
}

void CTableDrawing::MeasureRowHeights(CTableLayout& layout, IDraw3DDevice* device,
                                      IPlotRefreshContext* context,
                                      const OverlayLayoutAttribute* overlay, bool onlyMissing) {
  for (const auto& [row, cells] : m_cells) {
    int height = 0;
    if (onlyMissing && layout.GetRowHeight(height, row)) continue;
    MeasureRowHeight(layout, row, device, context, overlay);
  }
}

void CTableDrawing::MeasureColumnWidths(CTableLayout& layout, IDraw3DDevice* device,
                                        IPlotRefreshContext* context,
                                        const OverlayLayoutAttribute* overlay, bool onlyMissing) {
  for (const auto& [column, header] : m_headerCells) {
    int width = 0;
    // The index here is a column, with true as the last argument; the grid line code passes
    // display positions with false.
    if (onlyMissing && layout.GetColumnWidth(width, column, true)) continue;
    MeasureColumnWidth(layout, column, device, context, overlay);
  }
}

// The tallest cell sets the row's height, and a row without cells gets 0. The value is stored in
// the layout as well as returned.
int CTableDrawing::MeasureRowHeight(CTableLayout& layout, int row, IDraw3DDevice* device,
                                    IPlotRefreshContext* context,
                                    const OverlayLayoutAttribute* overlay) {
  int height = 0;
  const auto it = m_cells.find(row);
  if (it != m_cells.end()) {
    for (const auto& [column, cell] : it->second) {
      height = std::max(height, cell->GetHeight(device, context, *this));
    }
  }
  layout.SetRowHeight(row, height, IsAutoSizing(overlay));
  return height;
}

// A stored width wins outright, with -1 meaning there is none. Otherwise the widest of the header
// and the column's cells counts: a header of 60 with cells of 45 and 80 gives 80. Cells in hidden
// rows are included, so hiding a row does not narrow its columns.
int CTableDrawing::MeasureColumnWidth(CTableLayout& layout, int column, IDraw3DDevice* device,
                                      IPlotRefreshContext* context,
                                      const OverlayLayoutAttribute* overlay) {
  int width = StoredColumnWidth(column);
  if (width == -1) {
    width = 0;
    if (CTableHeaderCell* header = GetColumnHeaderCell(column)) {
      width = header->GetWidth(device, context, *this);
    }
    for (const auto& [row, cells] : m_cells) {
      const auto it = cells.find(column);
      if (it != cells.end()) width = std::max(width, it->second->GetWidth(device, context, *this));
    }
  }
  layout.SetColumnWidth(column, width, IsAutoSizing(overlay));
  return width;
}

// Only shown columns count: with headers 18 and 30 high, hiding the second column lowers the
// header to 18.
void CTableDrawing::ComputeHeaderHeight(CTableLayout& layout, IDraw3DDevice* device,
                                        IPlotRefreshContext* context,
                                        const OverlayLayoutAttribute* overlay) {
  const VisibilityMap shown = VisibleItems(context);
  int height = 0;
  for (const auto& [column, header] : m_headerCells) {
    if (IsColumnShown(column, shown)) {
      height = std::max(height, header->GetHeight(device, context, *this));
    }
  }
  layout.SetHeaderHeight(height, IsAutoSizing(overlay));
}

// Estimates how many columns are worth handling, from the width of the first visible one and the
// width of the device, with half as many again as a margin. The result is kept in m_columnBudget
// and also returned.
int CTableDrawing::EstimateColumnBudget(CTableLayout& layout, IDraw3DDevice* device,
                                        IPlotRefreshContext* context,
                                        const OverlayLayoutAttribute* overlay) {
  const int first = m_pColumnScroll->GetFirstVisibleColumn();
  // A width the user gave the column stays: measured again here, it would be lost at every
  // layout pass, the table saying it was resized.
  int w = 0;
  if (first < static_cast<int>(GetNumColumns()) &&
      !(m_bUserResizedColumns && layout.GetColumnWidth(w, first, true)))
    w = MeasureColumnWidth(layout, first, device, context, overlay);
  long deviceWidth = 0;
  long deviceHeight = 0;
  // If the device cannot give its size, the width of the view's client area stands in. With no
  // context either, the width is 0 and so is the budget.
  if (!device || !device->GetDeviceSize(deviceWidth, deviceHeight)) {
    deviceWidth = context ? context->GetViewClientRect().Width() : 0;
  }
  // The division is between integers and truncates before the factor applies: 1000 / 80 gives 12,
  // then 18. A width below 1 gives 0 and avoids dividing by zero.
  m_columnBudget = w < 1 ? 0 : static_cast<int>((deviceWidth / w) * 1.5);
  return m_columnBudget;
}

// Narrows the first displayed column when it would crowd out the second. Tables with fewer than
// two columns, or without both widths in the layout, are left alone.
void CTableDrawing::FitFirstColumnWidth(CTableLayout& layout, IDraw3DDevice*,
                                        IPlotRefreshContext*) {
  if (layout.m_numColumns < 2) return;
  const int W = static_cast<int>(layout.m_rect.right - layout.m_rect.left);
  int w0 = 0;
  int w1 = 0;
  if (!layout.GetColumnWidth(w0, 0, false) || !layout.GetColumnWidth(w1, 1, false)) return;
  const int threeQuarters = static_cast<int>(0.75 * W);
  const int first = layout.MapDisplayToColumn(0);
  // The first column is wider than the whole table: it gets what the second leaves over, but at
  // least three quarters. With W = 400, w0 = 500 and w1 = 150 that is max(250, 300) = 300.
  if (W < w0) {
    layout.SetColumnWidth(first, std::max(W - w1, threeQuarters), false);
  } else if (W - w0 < w1 && W - w0 < W / 4) {
    layout.SetColumnWidth(first, threeQuarters, false);
  }
}

// Sizes the table in screen pixels, places it by anchor (1 top right, 2 bottom left, 3 bottom
// right, otherwise top left) and stores the result in device coordinates. The table size must
// already be in the layout, since whether the scroll bars are needed is asked at the end.
void CTableDrawing::ComputeTableRect(CTableLayout& layout, IDraw3DDevice* device,
                                     IPlotRefreshContext* context, int anchor,
                                     const RECT& logicalRect, bool userSized, int dockMode,
                                     int maxWidth, int maxHeight) {
  CRect area(logicalRect);
  if (context) context->LogicalToScreenRect(device, area);
  long L = area.left;
  long T = area.top;
  long R = area.right;
  long B = area.bottom;
  long width = 0;
  long height = 0;
  // Docking overrides the caller's anchor and starts the table at the top of the view. Its height
  // runs down to the area's bottom whatever the rows need, and its width is capped by the area.
  if (dockMode != DM_NONE) {
    KX_ASSERT(dockMode == DM_RIGHT || dockMode == DM_LEFT);
    anchor = dockMode == DM_RIGHT ? 1 : 0;
    T = 0;
    width = layout.m_tableWidth > R - L ? R - L : layout.m_tableWidth;
    height = B;
    const long clientHeight = context ? context->GetViewClientRect().Height() : 0;
    // One extra pixel is added if the rows fit and the area ends above the client's bottom: with B
    // = 400, a table 250 high and a client 600 high, the height is 401.
    if (layout.m_tableHeight <= B && B < clientHeight) height += 1;
  } else if (userSized) {
    width = layout.m_tableWidth;
    height = layout.m_tableHeight;
  } else {
    int maxW = maxWidth;
    int maxH = maxHeight;
    if (context) {
      context->LogicalToScreenX(device, maxW);
      context->LogicalToScreenY(device, maxH);
    }
    width = std::min<long>(layout.m_tableWidth, maxW);
    height = std::min<long>(layout.m_tableHeight, maxH);
  }
  CRect placed;
  switch (anchor) {
    case 1:
      placed = CRect(R - width, T, R, T + height);
      break;
    case 2: {
      const long bottom = B - kBottomAnchorGap;
      placed = CRect(L, bottom - height, L + width, bottom);
      break;
    }
    case 3:
      placed = CRect(R - width, B - height, R, B);
      break;
    default:
      placed = CRect(L, T, L + width, T + height);
      break;
  }
  if (context) context->ScreenToDeviceRect(device, placed);
  // Device coordinates grow upwards, so top is stored as the larger value whichever way the
  // conversion left them. The line code subtracts from top, and MeasureFloating takes top minus
  // bottom as the height.
  layout.m_rect = RECT{placed.left, std::max(placed.top, placed.bottom), placed.right,
                       std::min(placed.top, placed.bottom)};
  // A right-anchored table moves left to make room for its vertical bar, overlapping it by one
  // pixel: a bar 17 thick shifts the table by 16. A table docked on the right has anchor 1 by now
  // and moves too; a user-sized one stays where the user put it.
  if (!userSized && (anchor == 1 || anchor == 3) && layout.NeedsVerticalScrollBar()) {
    const long shift = layout.m_scrollBarThickness - 1;
    layout.m_rect.left -= shift;
    layout.m_rect.right -= shift;
  }
}

// Tests the segment's midpoint against the table frame, both converted to logical units. The left
// and top edges count as inside, the right and bottom ones do not, so a line lying exactly on the
// right edge is refused.
bool CTableDrawing::SegmentInside(const CTableLayout::Segment& s, const CTableLayout& layout,
                                  IDraw3DDevice* device, IPlotRefreshContext* context) const {
  int x = static_cast<int>((s[0] + s[2]) * 0.5f);
  int y = static_cast<int>((s[1] + s[3]) * 0.5f);
  CRect r(layout.m_rect);
  if (context) {
    context->DeviceToScreen(device, x, y);
    context->ScreenToLogical(device, x, y);
    context->DeviceToScreenRect(device, r);
    context->ScreenToLogicalRect(device, r);
  } else {
    // Without a view the frame stays bottom-up; turn the test around.
    r = CRect(r.left, r.bottom, r.right, r.top);
  }
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Builds the horizontal lines, one under the header and one under each fixed or scrolled-in row,
// and returns their number. Going down the table means subtracting: with top 500, a header of 20
// and two rows of 15, the lines lie at 480, 465 and 450.
int CTableDrawing::ComputeRowLines(CTableLayout& layout, int firstVisibleColumn, int topRow,
                                   IDraw3DDevice* device, IPlotRefreshContext* context,
                                   bool clipLast, bool drawWhenEmpty, bool spanTable) const {
  layout.m_rowLines.clear();
  if (layout.m_numRows == 0 && !drawWhenEmpty) return 0;
  const float x1 = static_cast<float>(layout.m_rect.left);
  float x2 = static_cast<float>(layout.m_rect.right);
  // Unless lines span the table, they end at the last column's right edge. An empty rectangle
  // gives no such edge, so the frame's right side is kept.
  if (!spanTable && layout.m_numColumns > 0) {
    RECT last;
    layout.GetColumnRect(last, firstVisibleColumn, static_cast<int>(layout.m_numColumns) - 1,
                         clipLast, false);
    if (!CTableLayout::IsEmpty(last)) x2 = static_cast<float>(last.right);
  }
  long y = layout.m_rect.top - layout.m_headerHeight;
  const auto add = [&](long lineY) {
    const CTableLayout::Segment s{x1, static_cast<float>(lineY), x2, static_cast<float>(lineY)};
    if (!SegmentInside(s, layout, device, context)) return false;
    layout.m_rowLines.push_back(s);
    return true;
  };
  // If even the line under the header falls outside the frame, no row line below it can fit.
  if (!add(y)) return 0;
  std::vector<int> rows;
  for (int r = 0; r < layout.m_fixedRows; ++r) rows.push_back(r);
  // Fixed rows are already in the list, so scrolled rows start no earlier than after them. Rows
  // between the fixed ones and topRow are scrolled away and add no height.
  for (int r = std::max(topRow, layout.m_fixedRows); r < static_cast<int>(layout.m_numRows); ++r) {
    rows.push_back(r);
  }
  // Heights add up downwards, so the first line outside the frame ends the loop.
  for (int r : rows) {
    int h = 0;
    layout.GetRowHeight(h, r);
    y -= h;
    if (!add(y)) break;
  }
  return static_cast<int>(layout.m_rowLines.size());
}

// Builds the vertical lines at the right edges of the columns, walking display positions from left
// to right, and returns their number. The last column gets a line only with clipLast. With left 0,
// widths 50, 60 and 70, one fixed column and position 2 visible first, the lines are at 50 and,
// with clipLast, 120; the scrolled-off 60 is not counted.
int CTableDrawing::ComputeColumnLines(CTableLayout& layout, int firstVisibleColumn, int topRow,
                                      IDraw3DDevice* device, IPlotRefreshContext* context,
                                      bool clipLast, bool drawWhenEmpty, bool spanTable) const {
  layout.m_columnLines.clear();
  const int columns = static_cast<int>(layout.m_numColumns);
  if (columns == 0 && !drawWhenEmpty) return 0;
  const float y1 = static_cast<float>(layout.m_rect.top);
  float y2 = static_cast<float>(layout.m_rect.bottom);
  if (!spanTable && layout.m_numRows > 0) {
    RECT last;
    layout.GetRowRect(last, topRow, static_cast<int>(layout.m_numRows) - 1);
    if (!CTableLayout::IsEmpty(last)) y2 = static_cast<float>(last.bottom);
  }
  long x = layout.m_rect.left;
  const auto add = [&](long lineX) {
    const CTableLayout::Segment s{static_cast<float>(lineX), y1, static_cast<float>(lineX), y2};
    if (!SegmentInside(s, layout, device, context)) return false;
    layout.m_columnLines.push_back(s);
    return true;
  };
  const auto widthAt = [&](int p) {
    int w = 0;
    layout.GetColumnWidth(w, p, false);
    return w;
  };
  const int fixed = std::min(layout.m_fixedColumns, columns);
  for (int p = 0; p < fixed && p < firstVisibleColumn; ++p) {
    x += widthAt(p);
    // The last column can itself be fixed; without clipLast its right edge gets no line.
    if (p == columns - 1 && !clipLast) continue;
    if (!add(x)) return static_cast<int>(layout.m_columnLines.size());
  }
  const int first = std::max(firstVisibleColumn, fixed);
  for (int p = first; p < columns - 1; ++p) {
    x += widthAt(p);
    if (!add(x)) return static_cast<int>(layout.m_columnLines.size());
  }
  // The loop above stops before the last column, whose line is added here if that column is not
  // among the fixed ones already handled.
  if (clipLast && columns - 1 >= first) add(x + widthAt(columns - 1));
  return static_cast<int>(layout.m_columnLines.size());
}

// Lays the table out for a proposed plot rectangle and reports the minimum width it asks for, in
// pixels. The marks gathered on the way are dropped, so unlike ComputeLayout it leaves the table's
// visibility marks as they were.
bool CTableDrawing::ComputeDockedLayout(CTableLayout& layout, bool& hasMinWidth, int& minWidth,
                                        IDraw3DDevice* device, IPlotRefreshContext* context,
                                        const RECT& plotRect) {
  hasMinWidth = false;
  minWidth = 0;
  if (!context) return false;
  // Starting from the cached layout carries over widths the user has dragged, which
  // ComputeTableLayout keeps if it finds them.
  if (const CTableLayout* cached = GetScreenLayout(context->GetViewID())) {
    layout = *cached;
  }
  std::unique_ptr<OverlayLayoutAttribute> overlay = FindOverlayLayout(context);
  if (overlay) {
    RECT placed;
    if (GetOverlayRectInPlot(placed, plotRect, GetDockMode(), *overlay, false)) {
      overlay->m_boundingRect = placed;
    }
  } else {
    overlay = std::make_unique<OverlayLayoutAttribute>();
    overlay->SetLayout(plotRect, false, false);
  }
  RECT adjusted = overlay->m_boundingRect;
  if (AdjustOverlayRect(adjusted, *overlay, context)) overlay->m_boundingRect = adjusted;
  std::map<int, bool> rowMarks;
  std::map<int, bool> columnMarks;
  if (!ComputeTableLayout(layout, rowMarks, columnMarks, device, context, overlay.get(),
                          GetDockMode())) {
    return false;
  }
  RectSizeConstraints constraints;
  GetSizeConstraints(constraints, layout, device, context);
  // Conversion must precede GetMinX, or minWidth would not be in pixels.
  constraints.ToPixels(*context, device);
  hasMinWidth = constraints.GetMinX(minWidth);
  return true;
}

// Reduces the full layout to the values a docking caller needs. On failure out is not written. The
// two width outputs come straight from the other overload and are not compared with the
// candidate's width.
bool CTableDrawing::ComputeDockedLayout(DockedLayout& out, bool& needsMoreWidth, int& widthAsked,
                                        IDraw3DDevice* device, IPlotRefreshContext* context,
                                        const RECT& candidate) {
  CTableLayout layout;
  if (!ComputeDockedLayout(layout, needsMoreWidth, widthAsked, device, context, candidate)) {
    return false;
  }
  out.tableRect = layout.m_rect;
  out.scrollBarSize = layout.m_scrollBarThickness;
  out.needsVertScrollBar = layout.NeedsVerticalScrollBar();
  out.needsHorzScrollBar = layout.NeedsHorizontalScrollBar();
  out.headerHeight = layout.m_headerHeight;
  out.numColumns = static_cast<int>(layout.m_numColumns);
  return true;
}

// Measures the size a floating table would take in its default place, including scroll bars and
// shadow. It declines docked tables, tables with nothing to draw, and those the user has moved or
// sized, since these no longer follow the default place.
bool CTableDrawing::MeasureFloating(FloatingMeasure& out, IDraw3DDevice* device,
                                    IPlotRefreshContext* context) {
  if (!context || !device || GetDockMode() != DM_NONE) return false;
  if ((GetNumColumns() == 0 && GetNumRows() == 0) || (m_cells.empty() && !m_bDrawWhenEmpty))
    return false;
  const std::unique_ptr<OverlayLayoutAttribute> overlay = FindOverlayLayout(context);
  if (!overlay || overlay->m_modifySize || overlay->m_modifyPosition) return false;
  // Laid out in the whole view, on a copy: the table keeps its own layout and marks.
  CTableLayout layout;
  if (const CTableLayout* cached = GetScreenLayout(context->GetViewID())) {
    layout = *cached;
  }
  OverlayLayoutAttribute whole;
  std::map<int, bool> rowMarks;
  std::map<int, bool> columnMarks;
  if (!ComputeTableLayout(layout, rowMarks, columnMarks, device, context, &whole, DM_NONE))
    return false;
  const RECT frame = layout.FrameWithScrollBars();
  out.width = static_cast<int>(frame.right - frame.left);
  out.height = static_cast<int>(frame.top - frame.bottom);
  out.shadowX = 0;
  out.shadowY = 0;
  if (m_bDropShadow) {
    // Only the part of the shadow beyond the frame is reported, never less than 0. With the
    // frame's right at 300 and the shadow's at 304, shadowX is 4; below, the subtraction is
    // reversed because y grows upwards.
    const RECT shadow = VKIDrawUtil::ShadowRect(frame, GetGlobalPlotScaleFactor());
    out.shadowX = static_cast<int>(std::max<long>(0, shadow.right - frame.right));
    out.shadowY = static_cast<int>(std::max<long>(0, frame.bottom - shadow.bottom));
  }
  out.anchor = m_anchor;
  out.bottomGap = static_cast<int>(kBottomAnchorGap);
  out.scrollBar = layout.m_scrollBarThickness;
  out.vertBar = layout.NeedsVerticalScrollBar();
  out.horzBar = layout.NeedsHorizontalScrollBar();
  // An empty frame counts as failure although out has been filled by then, so callers must check
  // the result before using it.
  return out.width > 0 && out.height > 0;
}
