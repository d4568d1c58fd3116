/*
 * Places the rows of a stacked plot: m_basic lays out the drawings outside the stacks, and
 * m_layoutMgrMap holds one Cartesian layout manager per stack with drawings. Layout splits the
 * drawings, lets m_basic find the plot area, computes each row, arranges the rows together and
 * then hands the results back to the managers and the legend; ApplyLayout runs it first and then
 * places the drawings. Lists of sorted stack ids start with the X-axis stack, followed by the
 * bottom row, and end with the top row, so steps going down the view walk them backwards.
 * Rectangles are in logical units, with y growing downwards.
 */
#include "stacked/BaseStackedLayoutManager.h"

#include <algorithm>
#include <limits>
#include <list>
#include <memory>
#include <utility>

#include "attributes/DockableLegendSyncLayoutAttribute.h"
#include "cartesian/CartesianCurveGroup.h"
#include "cartesian/CartesianHorizScrollerDrawing.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "cartesian/CartesianLayoutManager.h"
#include "cartesian/CartesianXMarkerDrawing.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "kxscene/camera/ViewportMath.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/EDockMode.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/LegendRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/StackedLayoutModeAttribute.h"
#include "stacked/BaseStackedCurveMediator.h"
#include "stacked/BaseStackedDisplayTypeManager.h"
#include "stacked/StackRow.h"
#include "stacked/StackedUtil.h"
#include "tables/CTableDrawing.h"
#include "tables/CTableLayout.h"
#include "tables/ICurveLegend.h"

namespace {

// Without a legend to follow a row is at least this many pixels high.
constexpr double kMinRowPixels = 10.0;
// A gap of at most this many pixels above the X band is closed when the rows fit the view.
constexpr int kClosableGapPixels = 3;
// Rows ending further below the X band top than this (logical) overflow.
constexpr int kOverflowTolerance = 15;

// A rectangle with swapped edges counts as empty too.
bool IsEmptyRect(const RECT& rect) { return rect.right <= rect.left || rect.bottom <= rect.top; }

void OffsetX(CRect& rect, int dx) {
  rect.left += dx;
  rect.right += dx;
}

void OffsetY(CRect& rect, int dy) {
  rect.top += dy;
  rect.bottom += dy;
}

}  // namespace

BaseStackedLayoutManager::BaseStackedLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context)
    : m_doc(doc), m_context(context), m_basic(&doc, &context) {}

BaseStackedLayoutManager::~BaseStackedLayoutManager() = default;

const CartesianLayoutManager* BaseStackedLayoutManager::GetStackLayoutManager(long stackID) const {
  auto iter = m_layoutMgrMap.find(stackID);
  return iter != m_layoutMgrMap.end() ? iter->second.get() : nullptr;
}

// The context converts the number in place, so the by-value parameter serves as both input and
// result. The two conversions below work the same way.
int BaseStackedLayoutManager::PixelsToLogicalY(int pixels, IDraw3DDevice* device) const {
  m_context.ScreenToLogicalY(device, pixels);
  return pixels;
}

int BaseStackedLayoutManager::PixelsToLogicalX(int pixels, IDraw3DDevice* device) const {
  m_context.ScreenToLogicalX(device, pixels);
  return pixels;
}

int BaseStackedLayoutManager::LogicalToPixelsY(int logical, IDraw3DDevice* device) const {
  m_context.LogicalToScreenY(device, logical);
  return logical;
}

// --- IPlotDrawingLayoutManager

void BaseStackedLayoutManager::Invalidate() {
  m_basic.Invalidate();
  for (auto& [stackID, manager] : m_layoutMgrMap) manager->Invalidate();
}

void BaseStackedLayoutManager::ResetKindLayout() {
  m_basic.ResetKindLayout();
  for (auto& [stackID, manager] : m_layoutMgrMap) manager->ResetKindLayout();
}

// Managers are neither made nor dropped here; that waits for SyncStackManagers in the next layout
// pass. Until then a stack that lost its drawings keeps its manager, which is given an empty list.
void BaseStackedLayoutManager::OnDrawingsChanged(const DrawingList& drawings) {
  DrawingList nonStack;
  StackDrawings stackDrawings;
  SplitDrawings(nonStack, stackDrawings, drawings);
  m_basic.OnDrawingsChanged(nonStack);
  // A stack that came or went moves every row.
  bool sameStacks = stackDrawings.size() == m_layoutMgrMap.size();
  // Equal counts alone do not prove equal sets: managers for 1, 2, 3 and drawings for 1, 2, 4
  // agree in number, but 4 has no manager.
  for (const auto& [stackID, list] : stackDrawings)
    sameStacks = sameStacks && m_layoutMgrMap.count(stackID) != 0;
  // Layout invalidates every stack when it finds m_basic out of step, so this one call is enough
  // to have all rows placed again.
  if (!sameStacks) m_basic.Invalidate();
  for (auto& [stackID, manager] : m_layoutMgrMap) {
    auto iter = stackDrawings.find(stackID);
    manager->OnDrawingsChanged(iter != stackDrawings.end() ? iter->second : DrawingList());
  }
}

// One part out of step makes the whole plot out of step, because the rows share one height and one
// set of edges and cannot be laid out singly.
bool BaseStackedLayoutManager::IsSynchronized() const {
  if (!m_basic.IsSynchronized()) return false;
  for (const auto& [stackID, manager] : m_layoutMgrMap)
    if (!manager->IsSynchronized()) return false;
  return true;
}

void BaseStackedLayoutManager::ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  DrawingList nonStack;
  StackDrawings stackDrawings;
  SplitDrawings(nonStack, stackDrawings, drawings);
  m_basic.ApplyKindLayout(device, nonStack);
  for (auto& [stackID, manager] : m_layoutMgrMap) {
    auto iter = stackDrawings.find(stackID);
    if (iter != stackDrawings.end()) manager->ApplyKindLayout(device, iter->second);
  }
}

void BaseStackedLayoutManager::ApplyLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  // Returns at once when everything is in step, so placing the drawings again costs no new layout.
  Layout(device, drawings);
  KX_ASSERT_TEXT(IsSynchronized(),
                 "The stacked layout is in step with the plot's rows once it has laid them out");
  DrawingList nonStack;
  StackDrawings stackDrawings;
  SplitDrawings(nonStack, stackDrawings, drawings);
  // The floating legend and tables take their places inside the rows' axes, clear of the header
  // and of a docked legend: the rows' plot areas together, as far as the view shows them.
  std::vector<const CartesianLayoutManager*> laidOut;
  for (const auto& [stackID, manager] : m_layoutMgrMap)
    if (manager->IsSynchronized()) laidOut.push_back(manager.get());
  RECT rows{};
  bool usable = CartesianLayoutManager::GetCommonFloatingBoxArea(laidOut, rows);
  // The graph runs on down to the X axis's row, which has no height of its own: the rows
  // above it, shown or empty, are the tables' room too.
  if (usable)
    for (const CartesianLayoutManager* manager : laidOut) {
      const RECT& plot = manager->GetCartesianLayoutData().m_plotRect;
      // A plot rectangle with width but no height is the mark ArrangeRows leaves on the X-axis
      // row.
      if (plot.top == plot.bottom && plot.left < plot.right)
        rows.bottom = std::max(rows.bottom, plot.bottom);
    }
  if (usable) {
    // Scrolled or overflowing rows reach beyond the view. Rows from -200 to 800 in a working area
    // from 50 to 700 leave 50 to 700; if nothing remains, no area is passed on.
    const RECT& shown = m_basic.GetLayoutData().m_workingRect;
    rows.top = std::max(rows.top, shown.top);
    rows.bottom = std::min(rows.bottom, shown.bottom);
    usable = rows.top < rows.bottom;
  }
  m_basic.SetFloatingBoxArea(usable ? &rows : nullptr);
  // A part whose layout failed stays invalid and places nothing until the next layout.
  if (m_basic.IsSynchronized()) m_basic.ApplyLayout(device, nonStack);
  for (auto& [stackID, manager] : m_layoutMgrMap) {
    auto iter = stackDrawings.find(stackID);
    if (iter != stackDrawings.end() && manager->IsSynchronized())
      manager->ApplyLayout(device, iter->second);
  }
}

// --- Drawings and stacks

void BaseStackedLayoutManager::SplitDrawings(DrawingList& nonStack, StackDrawings& stackDrawings,
                                             const DrawingList& drawings) const {
  // Sorts each drawing into its stack's list or the list outside the stacks, keeping the given
  // order within each list and dropping null entries. While the mediator has no stacks, everything
  // lands in nonStack.
  const BaseStackedCurveMediator* mediator = GetMediator();
  const bool hasStacks = mediator != nullptr && mediator->GetStackGroupManager().GetNumStacks() > 0;
  const long xAxisStackID = hasStacks ? mediator->GetXAxisGroupStackID() : id::invalidID;
  for (IPlotDrawing* drawing : drawings) {
    if (drawing == nullptr) continue;
    long stackID = id::invalidID;
    if (hasStacks && StackedUtil::GetStackIDOfDrawing(*drawing, stackID)) {
      stackDrawings[stackID].push_back(drawing);
    } else if (hasStacks &&
               (dynamic_cast<const CartesianXMarkerDrawing*>(drawing) != nullptr ||
                dynamic_cast<const CartesianHorizScrollerDrawing*>(drawing) != nullptr)) {
      // X-markers and the horizontal scroller belong to no curve's stack, so they are laid out
      // with the X-axis row, where ArrangeRows expects their rectangles.
      stackDrawings[xAxisStackID].push_back(drawing);
    } else {
      nonStack.push_back(drawing);
    }
  }
}

// Brings the managers in line with the stacks that have drawings: missing ones are made first,
// then those whose stack has no drawings are withdrawn and erased. Layout calls this before
// anything is computed, since the later steps take it that each stack with drawings has a manager.
void BaseStackedLayoutManager::SyncStackManagers(const StackDrawings& stackDrawings) {
  const BaseStackedCurveMediator* mediator = GetMediator();
  const BaseStackedDisplayTypeManager* manager = GetDisplayTypeManager();
  for (const auto& [stackID, drawings] : stackDrawings) {
    if (m_layoutMgrMap.count(stackID) != 0 || manager == nullptr || mediator == nullptr) continue;
    auto stack = std::make_unique<CartesianLayoutManager>(
        m_doc, m_context, manager->GetStackSubViewID(stackID), mediator->GetScrollerLayoutID());
    // The X band is positioned for the whole plot in ArrangeRows, so a single stack must not
    // position it by itself.
    stack->SetBandsPlacedByOwner(true);
    m_layoutMgrMap[stackID] = std::move(stack);
  }
  // Collected over all stacks, not just the one being dropped, because a drawing may have a place
  // in another row by now.
  std::set<long> laidOut;
  for (const auto& [stackID, drawings] : stackDrawings)
    for (const IPlotDrawing* drawing : drawings) laidOut.insert(drawing->GetDrawingID());
  for (auto stackIter = m_layoutMgrMap.begin(); stackIter != m_layoutMgrMap.end();) {
    if (stackDrawings.count(stackIter->first) != 0) {
      ++stackIter;
      continue;
    }
    // A row that is no longer laid out (hidden, collapsed away, deleted) keeps no place: the
    // rectangles of its last layout would be stale, and would depend on when that layout ran.
    // The X axis row is placed with the X band, not as a row: it keeps its place.
    CartesianCurveGroup* group = nullptr;
    const bool xAxisRow = mediator && stackIter->first == mediator->GetXAxisGroupStackID();
    if (!xAxisRow) {
      // Tells a deleted stack from one that still exists but is not shown: only the first can no
      // longer be found in the group manager.
      const bool gone =
          !mediator ||
          !mediator->GetStackGroupManager().FindStackByStackID(stackIter->first, group) || !group;
      stackIter->second->WithdrawPlaces(gone, laidOut);
    }
    // erase returns the entry that follows, which keeps the walk valid while entries are removed.
    stackIter = m_layoutMgrMap.erase(stackIter);
  }
}

void BaseStackedLayoutManager::GetSortedStackIDs(std::vector<long>& out,
                                                 const StackDrawings& stackDrawings) const {
  // Collects the ids in ascending order from the map; the mediator then puts them into row order.
  // With no mediator or no stacks the ascending order stands.
  out.clear();
  for (const auto& [stackID, drawings] : stackDrawings) out.push_back(stackID);
  const BaseStackedCurveMediator* mediator = GetMediator();
  if (mediator == nullptr || mediator->GetStackGroupManager().GetNumStacks() == 0) return;
  mediator->SortRowStackIDs(out);
}

void BaseStackedLayoutManager::GetStackRects(std::map<long, RECT>& out,
                                             const std::vector<long>& sortedIDs, const RECT& area,
                                             const std::map<long, int>& heights) const {
  // Piles the rows downwards from the top of the area without gaps. For ids 9, 3, 1 with 9 as the
  // X-axis stack, heights of 200 and a top of 100, stack 1 gets 100 to 300, stack 3 gets 300 to
  // 500 and stack 9 gets 500 to 700. An id without a height gets a rectangle of height zero but
  // still has its entry, which Layout relies on.
  out.clear();
  int y = area.top;
  for (auto iter = sortedIDs.rbegin(); iter != sortedIDs.rend(); ++iter) {
    auto height = heights.find(*iter);
    const int h = height != heights.end() ? height->second : 0;
    out[*iter] = RECT{area.left, y, area.right, y + h};
    y += h;
  }
}

bool BaseStackedLayoutManager::StartRowHeights(bool& fixed, std::map<long, int>& heights,
                                               const std::vector<long>& sortedIDs) {
  // Clears both results before the check, so a caller that stops on false still leaves an empty
  // map and no fixed heights behind.
  heights.clear();
  fixed = false;
  return KX_ASSERT_TEXT(!sortedIDs.empty(), "0");
}

void BaseStackedLayoutManager::GetRowHeights(bool& fixed, std::map<long, int>& heights,
                                             const std::vector<long>& sortedIDs, const RECT& area,
                                             int minHeight, IPlotRefreshContext&) const {
  // These heights are the starting point for computing each row; FitRows later shares out the
  // space that is really left above the X band.
  if (!StartRowHeights(fixed, heights, sortedIDs)) return;
  const int n = static_cast<int>(sortedIDs.size());
  const StackedLayoutModeAttribute* mode = nullptr;
  m_doc.GetDocAttribServer().GetAttrib(&mode, -1);
  // A document without the attribute is treated as auto-fit, which also keeps the null pointer
  // from being used in the other branch.
  const bool autoFit = mode == nullptr || mode->GetAutoFitMode();
  double height = 0.0;
  if (autoFit) {
    // The count includes the X-axis stack: an area 900 high with three ids gives 300 each. With a
    // minimum of 350 each row gets 350, and the rows together are taller than the area.
    height = static_cast<double>(area.bottom - area.top) / n;
    if (minHeight > 0) height = std::max(height, static_cast<double>(minHeight));
  } else {
    const int pixels = mode->GetStackHeightInPixels();
    // A height set by the user is not raised to minHeight. The conversion needs the device, which
    // Layout stores in m_pLayoutDevice before it calls this method.
    height = PixelsToLogicalY(pixels, m_pLayoutDevice);
    fixed = true;
  }
  // The fraction is cut off, so an area of 1000 shared by three rows gives 333 each.
  for (long stackID : sortedIDs) heights[stackID] = static_cast<int>(height);
}

void BaseStackedLayoutManager::PreLayout(BasicLayoutManager&,
                                         std::map<long, std::unique_ptr<CartesianLayoutManager>>&,
                                         const DrawingList&, const StackDrawings&) {}

// --- The layout pass

bool BaseStackedLayoutManager::Layout(IDraw3DDevice* device, const DrawingList& drawings) {
  // False means that this call placed no rows: either everything was in step already, or the
  // computation of a row failed further down.
  if (IsSynchronized()) return false;
  // Kept for GetRowHeights, which is not handed a device but has to convert pixels.
  m_pLayoutDevice = device;
  DrawingList nonStack;
  StackDrawings stackDrawings;
  SplitDrawings(nonStack, stackDrawings, drawings);
  // Must come before the invalidation below, so that managers made for new stacks are included in
  // it.
  SyncStackManagers(stackDrawings);
  if (!m_basic.IsSynchronized()) Invalidate();
  // The rows are arranged together: every stack lays its rectangles out again.
  for (auto& [stackID, manager] : m_layoutMgrMap) manager->Invalidate();

  ICurveLegend* legend = nullptr;
  // If more than one legend is among the drawings, the last one is used.
  for (IPlotDrawing* drawing : nonStack)
    if (auto* found = dynamic_cast<ICurveLegend*>(drawing)) legend = found;
  PlotAttributeServer* viewServer = m_context.GetViewAttrServer();
  // The legend lays itself out on its own heights until this pass has placed the rows.
  if (legend != nullptr && viewServer != nullptr)
    viewServer->SetAttrib(new DockableLegendSyncLayoutAttribute(),
                          legend->GetTable().GetDrawingID());

  // Called after the managers match the stacks and before any part computes its layout, the last
  // point at which settings of either can still affect this pass.
  PreLayout(m_basic, m_layoutMgrMap, nonStack, stackDrawings);
  // Comes before the rows because they divide the working area that this leaves free of the header
  // and a docked legend.
  m_basic.Layout(device, nonStack);
  // Without stacks the basic layout is the whole layout.
  if (m_layoutMgrMap.empty()) return true;
  // Worked on as a copy: ArrangeRows may narrow the plot area and move the legend area in it, and
  // SetLayout hands the result back further down.
  PlotLayoutData basicData = m_basic.GetLayoutData();

  // Docked legend: on its side the stacks count the room already kept between the legend and
  // the plot area as their margin (the X labels' overhang stays clear of the legend).
  const LegendRenderAttribute* pLRA = nullptr;
  if (legend != nullptr && legend->GetTable().GetDataSource() != nullptr)
    m_doc.GetDocAttribServer().GetAttrib(&pLRA, legend->GetTable().GetDataSource()->GetID());
  int leftMargin = 0, rightMargin = 0;
  if (!IsEmptyRect(basicData.m_dockedLegendArea) && KX_ASSERT_TEXT(pLRA, "pLRA")) {
    const RECT& area = basicData.m_dockedLegendArea;
    const RECT& plot = basicData.m_workingRect;
    // Only the legend's side gets a margin. A left legend ending at 200 beside a plot area
    // starting at 230 gives a left margin of 30; if the two touch or overlap, the margin is 0.
    if (pLRA->GetDockMode() == DM_RIGHT) rightMargin = std::max(0L, area.left - plot.right);
    if (pLRA->GetDockMode() == DM_LEFT) leftMargin = std::max(0L, plot.left - area.right);
  }
  for (auto& [stackID, manager] : m_layoutMgrMap)
    manager->SetReservedWidths(leftMargin, rightMargin);

  // The smallest row: one legend row and a pixel, else ten scaled pixels.
  int minRowPixels = PlotUtils::ScaleLengthForDevice(kMinRowPixels, m_doc, 1);
  if (legend != nullptr) {
    CTableLayout table;
    bool hasMinWidth = false;
    int minWidth = 0, rowHeight = 0;
    // A legend that cannot be measured, or whose first row has no height, leaves the ten scaled
    // pixels in force. A legend row of 17 pixels gives a smallest row of 18.
    if (legend->GetTable().ComputeDockedLayout(table, hasMinWidth, minWidth, device, &m_context,
                                               basicData.m_workingRect) &&
        table.GetRowHeight(rowHeight, 0) && rowHeight > 0)
      minRowPixels = rowHeight + 1;
  }
  const int minRowHeight = PixelsToLogicalY(minRowPixels, device);

  std::vector<long> sortedStacks;
  GetSortedStackIDs(sortedStacks, stackDrawings);
  KX_ASSERT_TEXT(sortedStacks.size() == stackDrawings.size(),
                 "Every row with drawings has its place in the order of the rows");
  // Without a valid basic layout the rows divide the whole layout rectangle instead.
  const RECT plotArea = basicData.m_valid != 0 ? basicData.m_workingRect : m_basic.GetLayoutRect();
  bool fixed = false;
  std::map<long, int> heights;
  GetRowHeights(fixed, heights, sortedStacks, plotArea, minRowHeight, m_context);
  std::map<long, RECT> stackRectMap;
  GetStackRects(stackRectMap, sortedStacks, plotArea, heights);
  KX_ASSERT_TEXT(stackRectMap.size() == sortedStacks.size(),
                 "Every row in the order of the rows is given its rectangle");

  LayoutDataMap layoutDataMap;
  for (auto& [stackID, manager] : m_layoutMgrMap) {
    auto rect = stackRectMap.find(stackID);
    if (rect == stackRectMap.end()) {
      KX_ASSERT(!"Internal error. No rect for stack!!!");
      continue;
    }
    // The row's rectangle has to be set before the computation, which works within it.
    manager->SetLayoutRect(rect->second);
    CartesianLayoutData data;
    // A failure ends the pass before any row has received its new layout. All rows were
    // invalidated above, so none passes for being in step and the next pass computes them again.
    if (!manager->ComputeCartesianLayout(device, stackDrawings[stackID], data)) return false;
    layoutDataMap[stackID] = data;
  }
  // Needs the data of all rows at once, so it cannot be moved into the loop above.
  CartesianLayoutHelper::AlignGroupLayouts(layoutDataMap);

  int smallestRow = std::numeric_limits<int>::max();
  for (const auto& [stackID, height] : heights) smallestRow = std::min(smallestRow, height);
  // The floor passed on is the set height when heights are fixed, else the smallest readable row.
  // A set height of 120 therefore stays at 120 where an even split would give only 80, and the
  // rows overflow.
  const int gapBelowRows = ArrangeRows(layoutDataMap, basicData, sortedStacks, plotArea.bottom,
                                       fixed, fixed ? smallestRow : minRowHeight, device);

  // Must follow ArrangeRows, which may have made room for the legend's scroll bar in basicData.
  m_basic.SetLayout(basicData);
  for (auto& [stackID, manager] : m_layoutMgrMap) {
    auto ldIter = layoutDataMap.find(stackID);
    if (!KX_ASSERT_TEXT(ldIter != layoutDataMap.end(),
                        "Every row's layout manager has a layout computed for its row"))
      continue;
    manager->SetCartesianLayout(device, ldIter->second);
  }

  const long xAxisStackID = GetMediator() != nullptr ? GetMediator()->GetXAxisGroupStackID() : 0;
  // A single stack is the X-axis stack alone. ArrangeRows left it as computed, so no band is cut
  // off for it.
  const int xBand = sortedStacks.size() >= 2 ? GetXBandHeight(layoutDataMap, xAxisStackID) : 0;
  if (legend != nullptr && KX_ASSERT_TEXT(pLRA, "pLRA") &&
      KX_ASSERT_TEXT(pLRA->GetDockMode() != DM_NONE,
                     "A stacked plot's legend is docked at a side, not floating")) {
    // The height the legend must leave free below its last line: the X band and whatever lies
    // below the plot area. A band of 60 with 40 below it makes 100, and a gap of 5 under the
    // bottom row makes it 105, unless the legend's rows already take in that gap.
    int bottomHeight = xBand + (static_cast<int>(viewport_math::kLogicalExtent) - plotArea.bottom);
    if (!IsGapOutsideLegendRows()) bottomHeight += gapBelowRows;
    SyncLegend(*legend, sortedStacks, stackDrawings, layoutDataMap, bottomHeight, basicData,
               device);
  }

  // The rows' area, where every stack's sub-view is clipped. A top row left from before rows
  // were deleted becomes the last row, as this pass showed it.
  if (BaseStackedCurveMediator* mediator = GetMediatorForEdit()) {
    // Two less than the number of ids: one for the X-axis stack and one because rows count from
    // zero. Four ids are three rows, the last with index 2.
    const int lastRow = std::max(0, static_cast<int>(sortedStacks.size()) - 2);
    if (mediator->GetTopRowIdx() > lastRow) mediator->GetRowScrollCoordinator().SetTopRow(lastRow);
    const int onePixelY = PixelsToLogicalY(1, device);
    const int onePixelX = PixelsToLogicalX(1, device);
    // The area reaches one pixel past the top and left edges of the plot area and stops above the
    // X band, so scrolled rows are not drawn over the axis.
    RECT rows = basicData.m_workingRect;
    rows.top -= onePixelY;
    rows.left -= onePixelX;
    rows.bottom -= xBand;
    mediator->GetRowScrollCoordinator().SetRowRect(m_context, rows);
  }
  return true;
}

int BaseStackedLayoutManager::GetXBandHeight(const LayoutDataMap& idDataMap, long xAxisStackID) {
  // Measures from the top of the X axis strip down to the lowest of the strip itself, the x-marker
  // text boxes and the scroller. A strip from 500 to 540, a box at 545 with height 20 and a
  // scroller ending at 580 give 81.
  auto iter = idDataMap.find(xAxisStackID);
  if (!KX_ASSERT_TEXT(iter != idDataMap.end(), "0")) return 0;
  const CartesianLayoutData& lData = iter->second;
  // A window too small for the X axis leaves its strip without width or height: the band is as
  // tall as the strip, or nothing.
  const int top = lData.m_axisRects[0].top;
  int bottom = std::max(top, static_cast<int>(lData.m_axisRects[0].bottom));
  for (const auto& [markerID, boxTop] : lData.m_cursorTextBoxTopY) {
    auto xMrkHtIter = lData.m_cursorTextBoxHeight.find(markerID);
    if (!KX_ASSERT_TEXT(xMrkHtIter != lData.m_cursorTextBoxHeight.end(),
                        "Every x-marker text box of the X-axis row has its height"))
      continue;
    bottom = std::max(bottom, boxTop + xMrkHtIter->second);
  }
  if (!lData.m_hScrollAxisRect.IsRectEmpty())
    bottom = std::max(bottom, static_cast<int>(lData.m_hScrollAxisRect.bottom));
  // Both end lines are counted, so a strip without height and with nothing below it still yields
  // 1.
  return bottom - top + 1;
}

void BaseStackedLayoutManager::FitRows(LayoutDataMap& idDataMap, const std::vector<long>& sortedIDs,
                                       int plotBottom, int xBandHeight, bool, int rowFloor) const {
  // Gives all data rows one height so that they fill the space between the topmost row and the X
  // band. Top 100, plot bottom 900, band 60, three ids and a gap of 20 give (900 - 20 - 100 - 60)
  // / 2 = 360: the rows run from 100 to 460 and from 480 to 840, where the band begins.
  const int n = static_cast<int>(sortedIDs.size());
  if (n < 2) return;
  int smallestTop = std::numeric_limits<int>::max();
  int largestBottom = std::numeric_limits<int>::min();
  int sum = 0;
  for (long stackID : sortedIDs) {
    auto iter = idDataMap.find(stackID);
    if (iter == idDataMap.end()) continue;
    const CRect& group = iter->second.m_plotRect;
    smallestTop = std::min(smallestTop, static_cast<int>(group.top));
    largestBottom = std::max(largestBottom, static_cast<int>(group.bottom));
    sum += group.Height();
  }
  // The data rows number n - 1 and have n - 2 gaps between them. Plot rectangles at 100 to 200,
  // 210 to 310 and 320 to 420 span 320 and add up to 300, which gives a gap of 20. With two ids
  // there is one data row and no gap, and the test avoids dividing by zero.
  const int gap = n >= 3 ? (largestBottom - smallestTop - sum) / (n - 2) : 0;
  // The division drops its remainder, which can leave a few units free under the bottom row;
  // ArrangeRows closes such a gap if it is small.
  int rowHeight = (plotBottom - (n - 2) * gap - smallestTop - xBandHeight) / (n - 1);
  // With this floor the rows may run past the plot bottom. ArrangeRows detects that as overflow.
  rowHeight = std::max(rowHeight, rowFloor);
  int k = 0;
  // Walks from the top row down. The X-axis stack comes last, so k counts data rows only.
  for (auto iter = sortedIDs.rbegin(); iter != sortedIDs.rend(); ++iter) {
    const long stackID = *iter;
    auto layoutDataIter = idDataMap.find(stackID);
    if (!KX_ASSERT_TEXT(layoutDataIter != idDataMap.end(),
                        "Every row fitted to the view has a layout"))
      continue;
    KX_ASSERT_TEXT(stackID == (*layoutDataIter).first,
                   "A row's layout is kept under the row's own stack id");
    CartesianLayoutData& lData = layoutDataIter->second;
    if (stackID == sortedIDs.front()) {
      // The X-axis stack: no rows of its own, its x-marker lines cross all rows.
      lData.m_plotRect.top = lData.m_plotRect.bottom;
      lData.m_cursorLineTopY = smallestTop;
      continue;
    }
    lData.m_plotRect.top = smallestTop + k * rowHeight + k * gap;
    lData.m_plotRect.bottom = lData.m_plotRect.top + rowHeight;
    for (int axis = AXIS_Y1; axis < CartesianLayoutData::kNumAxes; ++axis) {
      // Empty rectangles must stay empty, as later steps use that test to skip axes that take no
      // room.
      if (lData.m_axisRects[axis].IsRectEmpty()) continue;
      lData.m_axisRects[axis].top = lData.m_plotRect.top;
      lData.m_axisRects[axis].bottom = lData.m_plotRect.bottom;
    }
    lData.m_cursorLineTopY = lData.m_plotRect.top;
    ++k;
  }
}

int BaseStackedLayoutManager::ArrangeRows(LayoutDataMap& idDataMap, PlotLayoutData& basicData,
                                          const std::vector<long>& sortedIDs, int plotBottom,
                                          bool fixed, int rowHeight, IDraw3DDevice* device) {
  // Turns separately computed rows into the final picture: fits the rows, puts the X band at the
  // bottom, closes a small gap, makes room for the legend's scroll bar and last applies the scroll
  // position. It edits both layouts in place and returns the height left free between the bottom
  // row and the band, measured before scrolling.
  if (sortedIDs.size() < 2) return 0;
  const long xAxisGrpStackID = sortedIDs.front();
  const int xBand = GetXBandHeight(idDataMap, xAxisGrpStackID);
  int commonTop = std::numeric_limits<int>::max();
  // Taken before the rows are fitted and moved; it is the line to which the scrolled-to row is
  // brought at the end.
  for (const auto& [stackID, lData] : idDataMap)
    commonTop = std::min(commonTop, static_cast<int>(lData.m_plotRect.top));
  FitRows(idDataMap, sortedIDs, plotBottom, xBand, fixed, rowHeight);

  // The X band sits on the plot area's bottom.
  auto xAxisStackIter = idDataMap.find(xAxisGrpStackID);
  if (!KX_ASSERT_TEXT(xAxisStackIter != idDataMap.end(),
                      "The X-axis row has a layout to place on the plot area's bottom"))
    return 0;
  CartesianLayoutData& xData = xAxisStackIter->second;
  // One offset moves the whole band, so strip, scroller and marker boxes keep their distances.
  // With a plot bottom of 900, a band of 60 and a strip computed at 500, dy is 340 and the strip
  // starts at 840.
  const int dy = plotBottom - xData.m_axisRects[AXIS_X].top - xBand;
  OffsetY(xData.m_axisRects[AXIS_X], dy);
  if (!xData.m_hScrollAxisRect.IsRectEmpty()) {
    OffsetY(xData.m_hScrollThumbRect, dy);
    OffsetY(xData.m_hScrollAxisRect, dy);
  }
  for (auto& [markerID, top] : xData.m_cursorTextBoxTopY) top += dy;
  // The row loses its height but keeps its width, the form by which ApplyLayout recognises it.
  xData.m_plotRect.top = xData.m_plotRect.bottom = xData.m_axisRects[AXIS_X].top;
  const int xAxisTop = xData.m_axisRects[AXIS_X].top;

  // The bottom row: a gap of a few pixels above the X band closes when the rows fit the view.
  auto idIter = sortedIDs.begin();
  KX_ASSERT_TEXT(*idIter == xAxisGrpStackID, "The order of the rows starts with the X-axis row");
  ++idIter;
  auto iter = idDataMap.find(*idIter);
  if (!KX_ASSERT_TEXT(iter != idDataMap.end(),
                      "The bottom row has a layout to close the gap above the X band"))
    return 0;
  CRect& bottomRow = iter->second.m_plotRect;
  // Negative when the bottom row reaches into the band, which also fails the lower limit of the
  // test that follows.
  const int below = xAxisTop - bottomRow.bottom;
  if (!fixed && below >= PixelsToLogicalY(1, device) &&
      below <= PixelsToLogicalY(kClosableGapPixels, device)) {
    bottomRow.bottom = xAxisTop;
    for (int axis = AXIS_Y1; axis < CartesianLayoutData::kNumAxes; ++axis)
      if (!iter->second.m_axisRects[axis].IsRectEmpty())
        iter->second.m_axisRects[axis].bottom = xAxisTop;
  }
  // With the band at 840, a bottom row ending at 855 still counts as fitting and one ending at 856
  // overflows.
  const bool overflow = bottomRow.bottom > xAxisTop + kOverflowTolerance;
  const int gapBelowRows = std::max(0, xAxisTop - static_cast<int>(bottomRow.bottom));

  // Overflowing rows scroll with the legend, which then needs its scroll bar.
  const RECT& layoutRect = m_basic.GetLayoutRect();
  if (overflow && basicData.m_needsVertScrollBar == false &&
      basicData.m_dockedLegendArea.right - basicData.m_dockedLegendArea.left > 0) {
    const int width = PixelsToLogicalX(basicData.m_scrollBarSize, device);
    RECT& plot = basicData.m_workingRect;
    // The legend's side is read from the free space beside the plot: a plot from 300 to 950 in a
    // layout from 0 to 1000 has 300 on the left and 50 on the right, so the legend is on the left.
    const bool legendOnLeft = (layoutRect.right - plot.right) < (plot.left - layoutRect.left);
    for (auto& [stackID, lData] : idDataMap) {
      if (legendOnLeft) {
        // Plot, X axis and scroller lose width at the legend's side, while the Y axes on that side
        // move as a whole and keep theirs. Every row, the X-axis row included, gets the same
        // change, which keeps their edges aligned.
        lData.m_plotRect.left += width;
        lData.m_axisRects[AXIS_X].left += width;
        lData.m_hScrollThumbRect.left += width;
        lData.m_hScrollAxisRect.left += width;
        OffsetX(lData.m_axisRects[AXIS_Y1], width);
        OffsetX(lData.m_axisRects[AXIS_Y3], width);
      } else {
        lData.m_plotRect.right -= width;
        lData.m_axisRects[AXIS_X].right -= width;
        lData.m_hScrollThumbRect.right -= width;
        lData.m_hScrollAxisRect.right -= width;
        OffsetX(lData.m_axisRects[AXIS_Y2], -width);
        OffsetX(lData.m_axisRects[AXIS_Y4], -width);
      }
    }
    if (legendOnLeft) {
      // With the legend on the left, the freed strip lies between legend and plot. On the right
      // the legend area moves inwards with the plot edge, so the strip falls on its outer side.
      plot.left += width;
    } else {
      plot.right -= width;
      basicData.m_dockedLegendArea.left -= width;
      basicData.m_dockedLegendArea.right -= width;
    }
  }

  // Scrolled: the rows move up so that the top row index's row starts at the common top.
  const BaseStackedCurveMediator* mediator = GetMediator();
  const int t = mediator != nullptr ? mediator->GetRowScrollCoordinator().GetTopRowIdx() : 0;
  if (t <= 0) return gapBelowRows;
  // An index beyond the rows (left from before rows were deleted) takes the last row.
  long currTopStackID = id::invalidID;
  int k = 0;
  // For ids 9, 3, 2, 1 with 9 as the X-axis stack, index 1 passes stack 1 and stops at stack 2. If
  // the index is too large the loop simply runs out, and the last data stack seen remains.
  for (auto rIter = sortedIDs.rbegin(); rIter != sortedIDs.rend(); ++rIter) {
    if (*rIter == xAxisGrpStackID) continue;
    currTopStackID = *rIter;
    if (k++ == t) break;
  }
  if (currTopStackID == id::invalidID) return gapBelowRows;
  auto topStackIter = idDataMap.find(currTopStackID);
  if (!KX_ASSERT_TEXT(topStackIter != idDataMap.end(), "The row scrolled to the top has a layout"))
    return gapBelowRows;
  // With rows at 100 and 480 and a common top of 100, scrolling to index 1 shifts by 380: that row
  // starts at 100 and the one above it at -280, outside the view.
  const int shift = topStackIter->second.m_plotRect.top - commonTop;
  for (auto& [stackID, lData] : idDataMap) {
    OffsetY(lData.m_plotRect, -shift);
    // The axis strip, scroller and marker boxes of the X-axis row stay where they are, so the band
    // remains at the bottom while the data rows move.
    if (stackID == xAxisGrpStackID) continue;
    for (CRect& axisRect : lData.m_axisRects)
      if (!axisRect.IsRectEmpty()) OffsetY(axisRect, -shift);
    lData.m_cursorLineTopY -= shift;
    KX_ASSERT_TEXT(lData.m_hScrollThumbRect.IsRectEmpty() == TRUE,
                   "Only the X-axis row has a horizontal scroller's thumb");
    KX_ASSERT_TEXT(lData.m_hScrollAxisRect.IsRectEmpty() == TRUE,
                   "Only the X-axis row has a horizontal scroller");
    KX_ASSERT_TEXT(lData.m_cursorTextBoxTopY.size() == 0,
                   "Only the X-axis row has x-marker text boxes");
    KX_ASSERT_TEXT(lData.m_cursorTextBoxHeight.size() == 0,
                   "Only the X-axis row has x-marker text box heights");
  }
  return gapBelowRows;
}

void BaseStackedLayoutManager::SyncLegend(const ICurveLegend& legend,
                                          const std::vector<long>& sortedIDs,
                                          const StackDrawings& stackDrawings,
                                          const LayoutDataMap& layoutDataMap, int bottomHeight,
                                          const PlotLayoutData& basicData, IDraw3DDevice* device) {
  KX_ASSERT_TEXT(layoutDataMap.size() == sortedIDs.size(),
                 "Every row the legend lines up with has a layout");
  // Collects the heights that make the legend's lines match the rows: the header above the first
  // line, the reserve below the last and one cell per curve. It has to run after ArrangeRows,
  // whose scrolled positions it reads.
  auto pLSA = std::make_unique<DockableLegendSyncLayoutAttribute>();
  const BaseStackedCurveMediator* mediator = GetMediator();
  if (!sortedIDs.empty() && mediator != nullptr) {
    // The top row: the scrolled-to data stack. An index left from before rows were deleted
    // (the coordinator does not clamp) is reported and takes the last data stack.
    int currScrollTopIdx = mediator->GetRowScrollCoordinator().GetTopRowIdx();
    KX_ASSERT_TEXT(currScrollTopIdx >= 0, "The rows' scroll position is not negative");
    KX_ASSERT_TEXT(static_cast<size_t>(currScrollTopIdx) + 1 <= sortedIDs.size(),
                   "currScrollTopIdx + 1 <= sortedStackIDs.size()");
    const int numDataStacks = static_cast<int>(sortedIDs.size()) - 1;
    // The inner maximum keeps the upper limit at 0 when there are no data stacks, since clamp
    // needs limits in order.
    currScrollTopIdx = std::clamp(currScrollTopIdx, 0, std::max(0, numDataStacks - 1));
    const long topStackID =
        sortedIDs.size() < 2 ? sortedIDs.front() : *(sortedIDs.rbegin() + currScrollTopIdx);
    auto topLayoutIter = layoutDataMap.find(topStackID);
    if (KX_ASSERT_TEXT(topLayoutIter != layoutDataMap.end(),
                       "The row scrolled to the top has a layout for the legend's header")) {
      // The distance in pixels from the legend's top to the first visible row. A row that starts
      // above the legend would make it negative, so it is held at 0.
      const int header = LogicalToPixelsY(topLayoutIter->second.m_plotRect.top, device) -
                         LogicalToPixelsY(basicData.m_dockedLegendArea.top, device);
      pLSA->SetSyncedHeight(std::max(0, header));
    }
    pLSA->SetBottomReserve(bottomHeight);
    // From the bottom row upwards; each row's cell reaches the top of the row below it.
    const CartesianLayoutData* below = nullptr;
    // Starts at 1 because the first id is the X-axis stack, which has no legend line.
    for (size_t i = 1; i < sortedIDs.size(); ++i) {
      auto lIter = layoutDataMap.find(sortedIDs[i]);
      auto dIter = stackDrawings.find(sortedIDs[i]);
      if (lIter == layoutDataMap.end() || dIter == stackDrawings.end()) continue;
      std::vector<const ICurveDrawing*> stackCurves;
      for (const IPlotDrawing* drawing : dIter->second)
        if (auto* curve = dynamic_cast<const ICurveDrawing*>(drawing)) stackCurves.push_back(curve);
      // A hidden curve keeps its row and its legend line: its cell still spans the row.
      CartesianCurveGroup* group = nullptr;
      if (stackCurves.empty() &&
          mediator->GetStackGroupManager().FindStackByStackID(sortedIDs[i], group) && group) {
        std::list<const ICurveDrawing*> groupCurves;
        group->GetCurveDrawings(groupCurves);
        stackCurves.assign(groupCurves.begin(), groupCurves.end());
      }
      KX_ASSERT_TEXT(stackCurves.size() <= 1, "A stacked row holds one curve at most");
      const CRect& row = lIter->second.m_plotRect;
      // Ending at the next row's top gives the gap between two rows to the upper one, so the lines
      // do not drift from the rows further down. The bottom row has none below it and ends at its
      // own bottom.
      const int end = below != nullptr ? below->m_plotRect.top : row.bottom;
      // Set before the check that may skip this row, so that a row without a curve still limits
      // the cell of the row above it.
      below = &lIter->second;
      if (stackCurves.empty() || stackCurves.front()->GetDataSource() == nullptr) continue;
      // Both edge pixels count: a row from pixel 100 to the next row's top at 140 gives a cell of
      // 41. Each edge is converted by itself before subtracting, so rounding does not add up over
      // the rows.
      const int cell = LogicalToPixelsY(end, device) - LogicalToPixelsY(row.top, device) + 1;
      pLSA->SetCurveCellHeight(static_cast<int>(stackCurves.front()->GetDataSource()->GetID()),
                               cell);
    }
  }
  KX_ASSERT_TEXT(static_cast<size_t>(pLSA->GetNumCurves()) + 1 == sortedIDs.size(),
                 "The legend has a line height for the curve of every row");
  // Stored under the same drawing id as the empty attribute that Layout set at the start of the
  // pass. The pointer is released only when there is a server to take it; otherwise the attribute
  // is freed here.
  if (PlotAttributeServer* server = m_context.GetViewAttrServer())
    server->SetAttrib(pLSA.release(), legend.GetTable().GetDrawingID());
}
