/*
 * Lays one curve group out, doing only the stages that two flags say are missing. With both valid
 * the stored record is copied; with only the rectangles valid the tick spacing is refreshed;
 * otherwise everything is laid out, and a second time if the label formats changed.
 * ComputeGroupLayout reads the flags but never raises them: OnLayoutValid does that, and
 * OnInvalidate starts their reset.
 */
#include "cartesian/BaseCartesianGroupLayoutManager.h"

#include <cmath>

#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "plot/CartesianAxisType.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"

BaseCartesianGroupLayoutManager::BaseCartesianGroupLayoutManager(IPlotDoc& doc,
                                                                 IPlotRefreshContext& context,
                                                                 long groupID, long thumbAreaID)
    : BaseLayoutManager(&doc, &context),
      m_context(context),
      m_groupID(groupID),
      m_thumbAreaID(thumbAreaID),
      m_layoutData(groupID, thumbAreaID) {}

BaseCartesianGroupLayoutManager::~BaseCartesianGroupLayoutManager() = default;

void BaseCartesianGroupLayoutManager::OnInvalidate() {
  m_bLayoutDataInitialized = false;
  ResetKindLayout();
}

bool BaseCartesianGroupLayoutManager::IsKindLayoutValid() const {
  return m_bLayoutDataInitialized && m_bCurveDepLayoutDataInitialized;
}

void BaseCartesianGroupLayoutManager::OnLayoutValid() {
  m_bLayoutDataInitialized = true;
  m_bCurveDepLayoutDataInitialized = true;
}

bool BaseCartesianGroupLayoutManager::ComputeGroupLayout(
    IDraw3DDevice* device, const DrawingList& drawings,
    const CartesianLayoutHelper::GroupDrawings& group, const RECT& available, int rightAllowance,
    int leftAllowance, CartesianLayoutData& layout) {
  if (IsKindLayoutValid()) {
    // The caller may pass the stored record itself, which then needs no copy.
    if (&layout != &m_layoutData) layout = m_layoutData;
    return true;
  }
  if (m_bLayoutDataInitialized) {
    // The rectangles stand; only the tick formats follow the curves, unless labels of another
    // format (a zoom that needs more digits) no longer fit their strips.
    if (&layout != &m_layoutData) layout = m_layoutData;
    // Formats that still match what is published end the work here; otherwise control falls
    // through to the full layout below.
    CartesianLayoutHelper::LayoutGroupTickSpacing(layout, device, m_context, group);
    if (!PublishedFormatsDiffer(layout)) return true;
  }
  layout.m_subViewID = m_groupID;
  layout.m_viewID = m_thumbAreaID;
  // A copy, because the caller's group is const and this manager's own band setting has to go in.
  CartesianLayoutHelper::GroupDrawings laid = group;
  laid.bandsPlacedByOwner = m_bandsPlacedByOwner;
  // If labels were published with field width 5 and pass 0 yields 7, the 7 is published and pass 1
  // measures its strips with it. Pass 1 returns even if the formats differ again, so the loop
  // cannot run on.
  for (int pass = 0;; ++pass) {
    ComputeLayout(layout.m_plotLayout, device, drawings, false);
    if (!CartesianLayoutHelper::LayoutCartesian(
            device, CRect(available.left, available.top, available.right, available.bottom),
            m_context, laid, rightAllowance, leftAllowance, layout))
      return false;
    if (pass == 1 || !PublishedFormatsDiffer(layout)) return true;
    PublishTickFormats(layout);
  }
}

void BaseCartesianGroupLayoutManager::PublishTickFormats(const CartesianLayoutData& layout) {
  PlotAttributeServer* server = m_context.GetViewAttrServer();
  if (server == nullptr) return;
  // The released pointer is handed to the server; with no attribute made, what was published
  // before stays.
  if (auto formats = CartesianLayoutHelper::MakeTickFormatAttribute(layout))
    server->SetAttrib(formats.release(), m_groupID);
}

bool BaseCartesianGroupLayoutManager::PublishedFormatsDiffer(
    const CartesianLayoutData& layout) const {
  const PlotAttributeServer* server = m_context.GetViewAttrServer();
  const CartesianCurveGroupLayoutAttribute* published = nullptr;
  if (server == nullptr || !server->GetAttrib(&published, m_groupID)) published = nullptr;
  for (int axis = AXIS_X; axis < CartesianLayoutData::kNumAxes; ++axis) {
    const CartesianLayoutData::TickLayout& tick = layout.m_tickLayouts[axis];
    // An axis without a finite tick spacing has no format to compare.
    if (!std::isfinite(tick.tickSpacing)) continue;
    CartesianCurveGroupLayoutAttribute::AxisNumberLayout entry;
    if (published == nullptr || !published->GetAxisLayout(axis, entry)) return true;
    // The spacing is compared exactly, without a tolerance.
    if (entry.m_fieldWidth != tick.fieldWidth || entry.m_precision != tick.precision ||
        entry.m_tickSpacing != tick.tickSpacing)
      return true;
  }
  return false;
}
