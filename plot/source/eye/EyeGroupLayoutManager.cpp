/*
 * Lays out the eye sub-view as a Cartesian group and hands the resulting places to its drawings. A
 * layout pass sorts the drawings through the drawing statistics, computes rectangles and tick
 * formats into the shared layout record, and publishes them in the view's attribute server. The
 * visit methods then copy places from that record to the axis and grid drawings, so a layout must
 * have run before any axis or grid is visited.
 */
#include "eye/EyeGroupLayoutManager.h"

#include <memory>

#include "attributes/CartesianAxisLayoutAttribute.h"
#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "cartesian/CartesianLayoutHelper.h"
#include "cartesian/ICartesianAxisLayoutDrawing.h"
#include "eye/EyeDiagramDrawingStats.h"
#include "kxcore/diag/Assert.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeManager.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotAttributeStore.h"

namespace {

// The statistics of the eye drawings and the Cartesian ones among them.
EyeDiagramDrawingStats EyeStatsOf(const IPlotDrawingLayoutManager::DrawingList& drawings) {
  // The statistics take their own list type, so the drawings are copied into one by range.
  EyeDiagramDrawingStats stats;
  stats.CollectStats(BaseDrawingStats::DrawingList(drawings.begin(), drawings.end()));
  return stats;
}

}  // namespace

EyeGroupLayoutManager::EyeGroupLayoutManager(IPlotDoc& doc, IPlotRefreshContext& context,
                                             long eyeSubViewID)
    : BaseCartesianGroupLayoutManager(doc, context, eyeSubViewID, id::invalidID),
      m_eyeSubViewID(eyeSubViewID) {}

EyeGroupLayoutManager::~EyeGroupLayoutManager() = default;

// Removes what is stored under the eye sub-view id; places stored under the ids of axes and grids
// stay. In the layout record only the tick layouts are cleared, and the rectangles keep their
// values.
void EyeGroupLayoutManager::ResetKindLayout() {
  if (PlotAttributeServer* server = GetViewServer()) {
    if (PlotAttributeStore* store =
            GetPlotDoc()->GetAttributeManager().FindViewAttribStore(server->GetViewID())) {
      store->RemoveAttrib<BasicLayoutAttribute>(m_eyeSubViewID);
      store->RemoveAttrib<CartesianCurveGroupLayoutAttribute>(m_eyeSubViewID);
    }
  }
  m_layoutData.m_tickLayouts.fill(CartesianLayoutData::TickLayout{});
  m_bCurveDepLayoutDataInitialized = false;
}

void EyeGroupLayoutManager::ApplyKindLayout(IDraw3DDevice* device, const DrawingList& drawings) {
  if (IsSynchronized()) {
    const EyeDiagramDrawingStats stats = EyeStatsOf(drawings);
    // The rectangles are still good here, so only the tick spacing is worked out again, from the
    // drawings as they are now.
    CartesianLayoutHelper::LayoutGroupTickSpacing(
        m_layoutData, device, m_context, CartesianLayoutHelper::CollectGroupDrawings(stats));
  } else {
    Layout(device, drawings);
  }
  PublishCurveDependentData();
}

// The four edges and the context go unused: the rectangle comes from the base layout data inside
// ComputeCartesianLayout.
bool EyeGroupLayoutManager::LayoutOtherDrawings(IDraw3DDevice* device, const DrawingList& drawings,
                                                int, int, int, int, IPlotRefreshContext*) {
  const bool result = ComputeCartesianLayout(device, drawings, m_layoutData);
  OnLayoutValid();
  Publish();
  return result;
}

// A list with none of these drawings, such as one of curves alone, answers false.
bool EyeGroupLayoutManager::NeedsRelayout(const DrawingList& drawings) {
  const EyeDiagramDrawingStats stats = EyeStatsOf(drawings);
  return !stats.GetGroupGridMap().empty() || !stats.GetGroupXAxisMap().empty() ||
         stats.GetNumYAxisDrawings() > 0 || stats.GetHorizScrollerDrawing() != nullptr ||
         stats.GetNumXMarkerDrawings() > 0;
}

// Fills the caller's record, so a trial layout can be computed without touching m_layoutData
// unless that is the record passed in.
bool EyeGroupLayoutManager::ComputeCartesianLayout(IDraw3DDevice* device,
                                                   const DrawingList& drawings,
                                                   CartesianLayoutData& layout) {
  const PlotLayoutData& base = GetLayoutData();
  // The working rectangle counts once the base layout data is valid; until then the rectangle
  // given to the group is used.
  const RECT rect = base.m_valid != 0 ? base.m_workingRect : GetLayoutRect();
  return ComputeGroupLayout(device, drawings,
                            CartesianLayoutHelper::CollectGroupDrawings(EyeStatsOf(drawings)), rect,
                            0, 0, layout);
}

// Takes over a layout computed elsewhere. The record has to be copied first, because Publish reads
// m_layoutData and not the argument.
void EyeGroupLayoutManager::SetCartesianLayout(IDraw3DDevice*, const CartesianLayoutData& layout) {
  m_layoutData = layout;
  SetLayout(layout.m_plotLayout);
  MarkValid();
  Publish();
}

void EyeGroupLayoutManager::Publish() {
  if (!KX_ASSERT_TEXT(m_bLayoutDataInitialized, "m_bLayoutDataInitialized")) return;
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto groupRect = std::make_unique<BasicLayoutAttribute>();
  // The plot area is stored for the sub-view, not the whole group rectangle with its axis strips.
  groupRect->SetLayoutRect(m_layoutData.m_plotRect);
  // release() gives up ownership, so the attribute must not be used after this call.
  server->SetAttrib(groupRect.release(), m_eyeSubViewID);
  PublishCurveDependentData();
}

void EyeGroupLayoutManager::PublishCurveDependentData() {
  if (!KX_ASSERT_TEXT(m_bCurveDepLayoutDataInitialized, "m_bCurveDepLayoutDataInitialized")) return;
  if (GetViewServer() != nullptr) PublishTickFormats(m_layoutData);
}

void EyeGroupLayoutManager::VisitDrawing(const IPlotDrawing& drawing) {
  // The manager is passed twice because it is both an eye visitor and a Cartesian visitor. A
  // drawing that accepts neither is reported.
  if (!AcceptEyeOrCartesian(drawing, *this, *this)) KX_ASSERT_TEXT(false, "0");
}

void EyeGroupLayoutManager::VisitXAxisDrawing(const IPlotDrawing& drawing) {
  if (!KX_ASSERT_TEXT(m_bLayoutDataInitialized, "m_bLayoutDataInitialized")) return;
  // An empty X axis strip is reported, yet the place is stored all the same.
  KX_ASSERT_TEXT(!m_layoutData.m_axisRects[AXIS_X].IsRectEmpty(),
                 "! m_layoutData.m_axisRects[AXIS_X].IsRectEmpty()");
  StoreAxisPlace(drawing.GetDrawingID(), m_layoutData.m_axisRects[AXIS_X]);
}

void EyeGroupLayoutManager::VisitYAxisDrawing(const IPlotDrawing& drawing) {
  if (!KX_ASSERT_TEXT(m_bLayoutDataInitialized, "m_bLayoutDataInitialized")) return;
  const auto* axis = dynamic_cast<const ICartesianAxisLayoutDrawing*>(&drawing);
  // A drawing that is no axis layout drawing gets -1, which the range test below refuses. The test
  // also refuses the X axis type and keeps the index into m_axisRects within bounds.
  const int axisType = axis != nullptr ? axis->GetAxisType() : -1;
  if (axisType <= AXIS_X || axisType >= CartesianLayoutData::kNumAxes) {
    KX_FAIL("A Y axis drawing of the eye group tells a Y axis type of the layout");
    return;
  }
  // A window too small for the axis leaves its rectangle empty: the axis draws nothing there.
  StoreAxisPlace(drawing.GetDrawingID(), m_layoutData.m_axisRects[axisType]);
}

// The grid gets the same plot area as the sub-view, but under its own drawing id.
void EyeGroupLayoutManager::VisitGridDrawing(const IPlotDrawing& drawing) {
  if (!KX_ASSERT_TEXT(m_bLayoutDataInitialized, "m_bLayoutDataInitialized")) return;
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<BasicLayoutAttribute>();
  attribute->SetLayoutRect(m_layoutData.m_plotRect);
  server->SetAttrib(attribute.release(), drawing.GetDrawingID());
}

void EyeGroupLayoutManager::StoreAxisPlace(long drawingID, const CRect& axisRect) {
  PlotAttributeServer* server = GetViewServer();
  if (!server) return;
  auto attribute = std::make_unique<CartesianAxisLayoutAttribute>();
  // An axis needs the plot area beside its own strip, so both rectangles travel in one attribute.
  attribute->SetGridRect(m_layoutData.m_plotRect);
  attribute->SetAxisRect(axisRect);
  server->SetAttrib(attribute.release(), drawingID);
}

// A missing server is reported here and null is still returned, so callers have to test for it.
PlotAttributeServer* EyeGroupLayoutManager::GetViewServer() const {
  PlotAttributeServer* server = m_context.GetViewAttrServer();
  KX_ASSERT(server && "A view keeps the eye group's layout places in its attribute server");
  return server;
}
