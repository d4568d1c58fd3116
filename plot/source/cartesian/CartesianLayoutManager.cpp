/*
 * Keeps the screen layout of one curve group for a view and publishes it as attributes that the
 * view's drawings can read. A full layout fills m_layoutData through Compute, then Publish sends
 * out the group rectangle, the scroller thumb area and the tick formats. The Visit methods copy
 * rectangles from that same record into one attribute per drawing, so they need a finished layout.
 * A change of camera takes the lighter path through ApplyKindLayout, which recomputes tick spacing
 * alone and asks for a full layout when labels need different room. IDs of published drawings are
 * remembered so that their attributes can be withdrawn later.
 */
#include "cartesian/CartesianLayoutManager.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <memory>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "attributes/CartesianHorizScrollerLayoutAttribute.h"
#include "attributes/CartesianXMarkerLayoutAttribute.h"
#include "cartesian/CartesianDrawingStats.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "cartesian/ICartesianHorizScrollerLayoutDrawing.h"
#include "cartesian/ICartesianXMarkerLayoutDrawing.h"
#include "kxcore/diag/Assert.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotAttributeStore.h"

namespace {

// The statistics object takes its own list type, hence the copy of the drawing pointers. The
// result points at the drawings themselves and not into the local stats object.
CartesianLayoutHelper::GroupDrawings CountDrawings(
    const IPlotDrawingLayoutManager::DrawingList& drawings) {
  CartesianDrawingStats stats;
  stats.CollectStats(BaseDrawingStats::DrawingList(drawings.begin(), drawings.end()));
  return CartesianLayoutHelper::CollectGroupDrawings(stats);
}

}  // namespace

CartesianLayoutManager::CartesianLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context,
                                               long groupID, long thumbAreaID)
    : BaseCartesianGroupLayoutManager(doc, context, groupID, thumbAreaID) {}

CartesianLayoutManager::~CartesianLayoutManager() = default;

// Drops what depends on tick spacing: the group's published formats, the x-marker places and the
// five tick layouts. Rectangles in the record stay, as do the axis, grid and scroller places in
// m_publishedPlaces. Clearing the flag makes PublishTickFormats assert until a layout has set it
// again.
void CartesianLayoutManager::ResetKindLayout() {
  m_bCurveDepLayoutDataInitialized = false;
  if (PlotAttributeServer* server = GetViewServer()) {
    // Without a store there is nothing to remove, but the ID set and the tick layouts below are
    // still reset.
    if (PlotAttributeStore* store =
            GetPlotDoc()->GetAttributeManager().FindViewAttribStore(server->GetViewID())) {
      store->RemoveAttrib<CartesianCurveGroupLayoutAttribute>(m_groupID);
      for (long id : m_publishedXMarkers) store->RemoveAttrib<CartesianXMarkerLayoutAttribute>(id);
    }
  }
  m_publishedXMarkers.clear();
  m_layoutData.m_tickLayouts.fill(CartesianLayoutData::TickLayout{});
}

// Takes back what this manager published. Attributes are keyed by drawing ID, so a drawing in
// laidOutElsewhere keeps its entry: removing it would delete the place another layout has given
// it. Both ID sets end empty even without a store, since the IDs must not be withdrawn a second
// time. The group's tick formats go only when `gone` is set.
void CartesianLayoutManager::WithdrawPlaces(bool gone, const std::set<long>& laidOutElsewhere) {
  PlotAttributeServer* server = GetViewServer();
  PlotAttributeStore* store =
      server ? GetPlotDoc()->GetAttributeManager().FindViewAttribStore(server->GetViewID())
             : nullptr;
  if (store) {
    // Only places that are still kept change: a group whose sub-view went took its place along.
    const BasicLayoutAttribute* place = nullptr;
    if (store->GetAttrib(&place, m_groupID) && place) {
      // The group's rectangle is overwritten with an empty one, not removed, so a reader of the
      // group's place finds an empty rectangle where the old plot area was.
      auto none = std::make_unique<BasicLayoutAttribute>();
      none->SetLayoutRect(RECT{0, 0, 0, 0});
      server->SetAttrib(none.release(), m_groupID);
    }
    for (long id : m_publishedPlaces) {
      if (laidOutElsewhere.contains(id)) continue;
      // m_publishedPlaces mixes axes, grids and the scroller without noting which ID is which, so
      // all three attribute kinds are removed for each ID.
      store->RemoveAttrib<CartesianAxisLayoutAttribute>(id);
      store->RemoveAttrib<BasicLayoutAttribute>(id);
      store->RemoveAttrib<CartesianHorizScrollerLayoutAttribute>(id);
    }
    for (long id : m_publishedXMarkers)
      if (!laidOutElsewhere.contains(id)) store->RemoveAttrib<CartesianXMarkerLayoutAttribute>(id);
    if (gone) store->RemoveAttrib<CartesianCurveGroupLayoutAttribute>(m_groupID);
  }
  m_publishedPlaces.clear();
  m_publishedXMarkers.clear();
}

// Refreshes tick spacing and formats without moving a rectangle. The formats are published before
// the room check, so the drawings have current formats even when the check ends in Invalidate.
void CartesianLayoutManager::ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  if (!IsSynchronized()) return;
  const CartesianLayoutHelper::GroupDrawings group = CountDrawings(drawings);
  CartesianLayoutHelper::LayoutGroupTickSpacing(m_layoutData, device, m_context, group);
  PublishTickFormats();
  // Labels of the new format (a zoom that needs more or fewer digits) that ask for other room
  // than the strips were laid out for: wider ones would run under the axis title, narrower ones
  // leave a strip that a plot laid out at this zoom does not have. The next layout gives the
  // strips their room.
  // So too when a zoom moved labels written inside the data area (an axis through the origin
  // that the view left): the tables take their default places clear of them again.
  const RECT area = AreaClearOfLabels(group);
  const RECT& was = m_floatingBoxArea;
  if (LabelsAskOtherRoom(device, group) || area.left != was.left || area.top != was.top ||
      area.right != was.right || area.bottom != was.bottom)
    Invalidate();
}

// Starts from the plot rectangle and cuts off, for each axis with labels inside it, the smaller
// side together with the labels. In a grid from 0 to 400, Y labels at 100 to 130 leave 100 on the
// left and 270 on the right, so the left edge moves to 130. Each axis is judged against the area
// already cut by the axes before it, so the loop order can affect the result.
RECT CartesianLayoutManager::AreaClearOfLabels(
    const CartesianLayoutHelper::GroupDrawings& group) const {
  const RECT grid = m_layoutData.m_plotRect;
  RECT area = grid;
  for (int i = AXIS_X; i <= AXIS_Y4; ++i) {
    // The X axis has its own pointer because slot 0 of yAxes stays null.
    ICartesianAxisLayoutDrawing* axis = i == AXIS_X ? group.xAxis : group.yAxes[i];
    RECT labels{};
    if (axis == nullptr || m_layoutData.m_axisRects[i].IsRectEmpty() ||
        !axis->GetLabelsInGrid(m_context, grid, m_layoutData.m_axisRects[i], labels))
      continue;
    if (i == AXIS_X) {
      // A tie keeps the part above the labels; for Y axes it keeps the part to their left.
      if (labels.top - area.top >= area.bottom - labels.bottom)
        area.bottom = std::min(area.bottom, labels.top);
      else
        area.top = std::max(area.top, labels.bottom);
    } else if (labels.left - area.left >= area.right - labels.right) {
      // The min keeps labels that reach past the current edge from widening the area again; the
      // max in the other branch does the same for the left edge.
      area.right = std::min(area.right, labels.left);
    } else {
      area.left = std::max(area.left, labels.right);
    }
  }
  // Labels all over a narrow grid leave no room: the tables keep the whole area.
  return area.right > area.left && area.bottom > area.top ? area : grid;
}

// Measures the labels with the current formats and compares them with the room noted in the
// record. The test is for inequality, so a difference of one pixel in either direction counts. The
// widest label widths are measured along with the rest but play no part in the answer.
bool CartesianLayoutManager::LabelsAskOtherRoom(
    IDraw3DDevice* device, const CartesianLayoutHelper::GroupDrawings& group) const {
  int overhangX = 0, overhangY = 0;
  CartesianLayoutHelper::AxisValues sizes{}, widest{};
  CartesianLayoutHelper::GetAllAxisDims(device, m_context, group.xAxis, group.yAxes, overhangX,
                                        overhangY, sizes, widest);
  return sizes != m_layoutData.m_labelRoom || overhangX != m_layoutData.m_labelOverhangX ||
         overhangY != m_layoutData.m_labelOverhangY;
}

// Full layout into the manager's own record. Publishing happens whether or not Compute succeeds;
// the caller learns of failure from the return value.
bool CartesianLayoutManager::LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings,
                                                 int left, int top, int right, int bottom,
                                                 IPlotRefreshContext*) {
  const bool result = Compute(device, drawings, RECT{left, top, right, bottom}, m_layoutData);
  // Must precede Publish, which ends in PublishTickFormats and its assertion on this flag.
  m_bCurveDepLayoutDataInitialized = true;
  Publish();
  // Measured after Compute because it reads the new plot and axis rectangles. ApplyKindLayout
  // later compares against this value to notice labels that have moved.
  m_floatingBoxArea = AreaClearOfLabels(CountDrawings(drawings));
  return result;
}

// True as soon as the list holds one drawing whose place or tick spacing belongs to this layout: a
// grid, axis, marker, curve, x-marker or scroller. A list of other drawings leaves the layout as
// it is.
bool CartesianLayoutManager::NeedsRelayout(const DrawingList& drawings) {
  CartesianDrawingStats stats;
  stats.CollectStats(BaseDrawingStats::DrawingList(drawings.begin(), drawings.end()));
  return !stats.GetGroupGridMap().empty() || !stats.GetGroupXAxisMap().empty() ||
         stats.GetNumYAxisDrawings() > 0 || !stats.m_markers.empty() || !stats.m_curves.empty() ||
         stats.GetNumXMarkerDrawings() > 0 || stats.GetHorizScrollerDrawing() != nullptr;
}

// On false, `area` is left untouched.
bool CartesianLayoutManager::GetFloatingBoxArea(RECT& area) const {
  if (!m_bLayoutDataInitialized || m_layoutData.m_plotRect.IsRectEmpty()) return false;
  area = m_floatingBoxArea;
  return true;
}

// Joins the areas of stacked groups: the innermost left and right edges, but the outermost top and
// bottom. Areas of 50 to 400 across by 0 to 100 down and 60 to 390 by 110 to 200 give 60 to 390 by
// 0 to 200. Null groups and groups without a layout are skipped. Use `area` only when the result
// is true, because it may already be written when the edges turn out to cross.
bool CartesianLayoutManager::GetCommonFloatingBoxArea(
    const std::vector<const CartesianLayoutManager*>& groups, RECT& area) {
  bool any = false;
  for (const CartesianLayoutManager* group : groups) {
    RECT own{};
    if (group == nullptr || !group->GetFloatingBoxArea(own)) continue;
    // The first area found is taken whole, since `area` still holds whatever the caller left in
    // it.
    area = any ? RECT{std::max(area.left, own.left), std::min(area.top, own.top),
                      std::min(area.right, own.right), std::max(area.bottom, own.bottom)}
               : own;
    any = true;
  }
  return any && area.left < area.right && area.top < area.bottom;
}

// Writes to the caller's record and publishes nothing itself, so several groups can be computed,
// aligned with each other and then handed back through SetCartesianLayout.
bool CartesianLayoutManager::ComputeCartesianLayout(IDraw3DDevice* device,
                                                    const DrawingList& drawings,
                                                    CartesianLayoutData& layout) {
  return Compute(device, drawings, GetLayoutRect(), layout);
}

void CartesianLayoutManager::SetCartesianLayout(IDraw3DDevice*, const CartesianLayoutData& layout) {
  // The copy comes first because Publish reads m_layoutData, not the argument.
  m_layoutData = layout;
  m_floatingBoxArea = layout.m_plotRect;
  SetLayout(layout.m_plotLayout);
  MarkValid();
  Publish();
}

// Negative widths count as 0, and this happens before the comparison: passing -5 where 0 is stored
// does not invalidate the layout.
void CartesianLayoutManager::SetReservedWidths(int first, int second) {
  if (first < 0) first = 0;
  if (second < 0) second = 0;
  if (first != m_firstReservedWidth || second != m_secondReservedWidth) Invalidate();
  m_firstReservedWidth = first;
  m_secondReservedWidth = second;
}

bool CartesianLayoutManager::Compute(IDraw3DDevice* device, const DrawingList& drawings,
                                     const RECT& rect, CartesianLayoutData& layout) {
  // The reserved widths go in as second, then first, the reverse of SetReservedWidths. Both are
  // ints, so the compiler would not notice a swap.
  return ComputeGroupLayout(device, drawings, CountDrawings(drawings), rect, m_secondReservedWidth,
                            m_firstReservedWidth, layout);
}

void CartesianLayoutManager::Publish() {
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto groupRect = std::make_unique<BasicLayoutAttribute>();
  groupRect->SetLayoutRect(m_layoutData.m_plotRect);
  server->SetAttrib(groupRect.release(), m_groupID);
  // The thumb area has an ID of its own, separate from the group's, and a group may have none.
  if (!m_layoutData.m_hScrollThumbRect.IsRectEmpty() && m_thumbAreaID != id::invalidID) {
    auto thumbArea = std::make_unique<BasicLayoutAttribute>();
    thumbArea->SetLayoutRect(m_layoutData.m_hScrollThumbRect);
    server->SetAttrib(thumbArea.release(), m_thumbAreaID);
  }
  PublishTickFormats();
}

void CartesianLayoutManager::PublishTickFormats() {
  KX_ASSERT(m_bCurveDepLayoutDataInitialized);
  PublishTickFormats(m_layoutData);
}

// Callers also test the result for null and then publish or withdraw nothing.
PlotAttributeServer* CartesianLayoutManager::GetViewServer() const {
  PlotAttributeServer* server = m_context.GetViewAttrServer();
  KX_ASSERT(server && "A view keeps its layout places in its attribute server");
  return server;
}

void CartesianLayoutManager::VisitHorizScrollerDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  // An empty thumb rectangle means the layout has no scroller, so no attribute is set, unlike the
  // axes, which publish even an empty rectangle.
  if (m_layoutData.m_hScrollThumbRect.IsRectEmpty()) return;
  KX_ASSERT(m_layoutData.m_hScrollAxisRect.IsRectEmpty() == FALSE);
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<CartesianHorizScrollerLayoutAttribute>();
  attribute->SetGridRect(m_layoutData.m_plotRect);
  attribute->SetScrollAxisRect(m_layoutData.m_hScrollAxisRect);
  attribute->SetScrollThumbAreaRect(m_layoutData.m_hScrollThumbRect);
  server->SetAttrib(attribute.release(), drawing.GetDrawingID());
  m_publishedPlaces.insert(drawing.GetDrawingID());
}

void CartesianLayoutManager::VisitXMarkerDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  const long id = drawing.GetDrawingID();
  // Text box offset and height sit in two maps keyed by drawing ID; both entries must exist before
  // anything is published.
  auto offset = m_layoutData.m_cursorTextBoxTopY.find(id);
  auto height = m_layoutData.m_cursorTextBoxHeight.find(id);
  if (offset == m_layoutData.m_cursorTextBoxTopY.end() ||
      height == m_layoutData.m_cursorTextBoxHeight.end()) {
    KX_FAIL("An x-marker drawing has its tag row in the layout");
    return;
  }
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<CartesianXMarkerLayoutAttribute>();
  attribute->SetLineMaxY(m_layoutData.m_cursorLineTopY,
                         static_cast<int>(m_layoutData.m_axisRects[AXIS_X].top));
  attribute->SetTextBoxHeight(height->second);
  attribute->SetTextBoxMaxY(offset->second);
  server->SetAttrib(attribute.release(), id);
  // Kept apart from m_publishedPlaces because ResetKindLayout withdraws x-marker places while
  // leaving the others.
  m_publishedXMarkers.insert(id);
}

void CartesianLayoutManager::VisitYAxisDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  const auto* axis = dynamic_cast<const ICartesianAxisLayoutDrawing*>(&drawing);
  if (!axis) {
    KX_FAIL("A Y axis drawing tells its axis type");
    return;
  }
  const CartesianAxisType axisType = axis->GetAxisType();
  // The type indexes m_axisRects below, so a value outside the array has to stop here.
  if (axisType < AXIS_X || axisType >= CartesianLayoutData::kNumAxes) {
    KX_FAIL("A Y axis drawing has an axis type of the layout");
    return;
  }
  // A window too small for the axis leaves its rectangle empty: the axis draws nothing there.
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<CartesianAxisLayoutAttribute>();
  attribute->SetGridRect(m_layoutData.m_plotRect);
  attribute->SetAxisRect(m_layoutData.m_axisRects[axisType]);
  server->SetAttrib(attribute.release(), drawing.GetDrawingID());
  m_publishedPlaces.insert(drawing.GetDrawingID());
}

void CartesianLayoutManager::VisitXAxisDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  // A window too small for the axis leaves its rectangle empty: the axis draws nothing there.
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<CartesianAxisLayoutAttribute>();
  attribute->SetGridRect(m_layoutData.m_plotRect);
  attribute->SetAxisRect(m_layoutData.m_axisRects[AXIS_X]);
  server->SetAttrib(attribute.release(), drawing.GetDrawingID());
  m_publishedPlaces.insert(drawing.GetDrawingID());
}

// The grid gets the same rectangle as the group, but under its own drawing ID, so it can be
// withdrawn separately.
void CartesianLayoutManager::VisitGridDrawing(const IPlotDrawing& drawing) {
  KX_ASSERT(m_bLayoutDataInitialized);
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<BasicLayoutAttribute>();
  attribute->SetLayoutRect(m_layoutData.m_plotRect);
  server->SetAttrib(attribute.release(), drawing.GetDrawingID());
  m_publishedPlaces.insert(drawing.GetDrawingID());
}
