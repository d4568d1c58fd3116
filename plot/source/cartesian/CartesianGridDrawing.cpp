/*
 * Draws the grid of one curve group into its layout rectangle and records the pickable lines in
 * the view's probe. Draw gathers the layout, the visibility flags, the view window and the tick
 * values, then paints the background, the minor lines, the major lines and the border in that
 * order. Tick values become positions through their fraction of the visible window. ProbeForScreen
 * later answers from the lines the last Draw recorded for that view, so a view has to be drawn
 * before it can be probed.
 */
#include "cartesian/CartesianGridDrawing.h"

#include <algorithm>
#include <list>
#include <vector>

#include "attributes/CartesianGridRenderAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianPropertyServers.h"
#include "cartesian/CartesianYAxisDrawing.h"
#include "cartesian/ICartesianDrawingVisitor.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/ISelectionManager.h"
#include "plot/LineRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotRenderAttribute.h"
#include "probes/Plot2DProbe.h"
#include "probes/ProbeDrawingHit.h"

namespace util = CartesianAxisDrawUtil;

namespace {

// The fraction of the visible range start..end at which a value lies; lines are drawn only
// inside [0, 1], without slack.
bool VisibleFraction(double value, double start, double end, double& t) {
  // An empty range has no fractions, and dividing by it would give infinity or NaN. A reversed
  // range works: value 0.25 in 1..0 gives -0.75 / -1 = 0.75. A NaN value fails both comparisons
  // below and is not drawn.
  if (end == start) return false;
  t = (value - start) / (end - start);
  return t >= 0.0 && t <= 1.0;
}

}  // namespace

CartesianGridDrawing::CartesianGridDrawing(long drawingID, CartesianGridDataSource* source,
                                           float depth, IPlotDoc* doc, ICartesianCurveGroup* group,
                                           std::unique_ptr<IPlotPropertyServer> server)
    : BasePlotDrawing(drawingID, doc, std::move(server)),
      BaseCartesianGraphDrawing(depth, group),
      m_pGridDataSource(source) {}

CartesianGridDrawing::CartesianGridDrawing(long drawingID, CartesianGridDataSource* source,
                                           float depth, IPlotDoc* doc, ICartesianCurveGroup* group)
    : BasePlotDrawing(drawingID, doc, nullptr),
      BaseCartesianGraphDrawing(depth, group),
      m_pGridDataSource(source) {
  // Done in the body because the maker receives this, whose bases and members are complete by now.
  // Without an installed maker the property server stays null.
  if (auto make = CartesianPropertyServers::Installed().makeGrid)
    SetPropertyServer(make(doc, source, this));
}

CartesianGridDrawing::~CartesianGridDrawing() = default;

bool CartesianGridDrawing::GetBoundingBox(double[3], double[3]) const { return false; }

AString CartesianGridDrawing::GetName() const {
  return m_pGridDataSource != nullptr ? m_pGridDataSource->GetName() : AString();
}

const IPlotDataSource* CartesianGridDrawing::GetDataSource() const { return m_pGridDataSource; }

ISubViewRenderController* CartesianGridDrawing::GetSubViewController(
    IPlotRefreshContext* context) const {
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  // The group makes or finds the controller for a given context, so without either there is none
  // to give.
  if (context == nullptr || group == nullptr) return nullptr;
  return group->GetSubViewRenderController(*context);
}

void CartesianGridDrawing::Accept(ICartesianDrawingVisitor& visitor) const {
  visitor.VisitGridDrawing(*this);
}

CPlotSnappedData CartesianGridDrawing::Snap(int, int, IPlotRefreshContext&) { return {}; }

// Looks through the selection first and falls back to the first trace. AXIS_X serves as the answer
// for no active Y axis, which GetYAxisPriority treats like Y1.
CartesianAxisType CartesianGridDrawing::GetActiveYAxis() const {
  IPlotDoc* doc = GetPlotDoc();
  const ICartesianCurveGroup* group = GetCartesianCurveGroup();
  if (doc == nullptr || group == nullptr) return AXIS_X;
  std::list<const IPlotDrawing*> selection;
  doc->GetSelectionManager().GetCurrentSelection(selection);
  for (const IPlotDrawing* drawing : selection) {
    if (drawing == nullptr) continue;
    if (dynamic_cast<const ICurveDrawing*>(drawing) != nullptr) {
      // A selected curve counts when the group knows its drawing id. One from another group is
      // passed over and the next selected drawing is tried.
      if (const ICurveDrawing* curve = group->GetCurveDrawing(drawing->GetDrawingID()))
        return static_cast<CartesianAxisType>(group->GetCurveYAxis(*curve));
    } else if (const auto* yAxis = dynamic_cast<const CartesianYAxisDrawing*>(drawing)) {
      return yAxis->GetAxisType();
    }
  }
  IPlotOwner* owner = doc->GetPlotOwner();
  if (owner == nullptr) return AXIS_X;
  std::vector<long> traces;
  owner->GetTraceIDs(traces);
  if (traces.empty()) return AXIS_X;
  std::vector<const IPlotDrawing*> drawings;
  // Just the first trace is consulted. If it has no curve drawing, later traces are not tried and
  // the result is AXIS_X.
  doc->GetAllCurveDrawingsForTrace(drawings, owner->GetTraceName(traces.front()), false);
  for (const IPlotDrawing* drawing : drawings) {
    if (const auto* curve = dynamic_cast<const ICurveDrawing*>(drawing))
      return static_cast<CartesianAxisType>(group->GetCurveYAxis(*curve));
  }
  return AXIS_X;
}

// Puts the active axis first and keeps the others in rising order: with Y3 active the order is Y3,
// Y1, Y2, Y4. Draw takes the first of these that exists in the group.
std::array<CartesianAxisType, 4> CartesianGridDrawing::GetYAxisPriority() const {
  switch (GetActiveYAxis()) {
    case AXIS_Y2:
      return {AXIS_Y2, AXIS_Y1, AXIS_Y3, AXIS_Y4};
    case AXIS_Y3:
      return {AXIS_Y3, AXIS_Y1, AXIS_Y2, AXIS_Y4};
    case AXIS_Y4:
      return {AXIS_Y4, AXIS_Y1, AXIS_Y2, AXIS_Y3};
    case AXIS_X:
    case AXIS_Y1:
      return {AXIS_Y1, AXIS_Y2, AXIS_Y3, AXIS_Y4};
  }
  return {AXIS_Y1, AXIS_Y2, AXIS_Y3, AXIS_Y4};  // a value outside the enum
}

bool CartesianGridDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                                bool opaquePass) {
  // The whole grid belongs to the opaque pass; the transparent pass has nothing to add.
  if (!opaquePass || device == nullptr || context == nullptr) return true;
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  PlotAttributeServer* server = context->GetViewAttrServer();
  vgl_DrawFun* df = device->GetDrawFun();
  if (group == nullptr || server == nullptr || df == nullptr || m_pGridDataSource == nullptr)
    return true;
  const float depth = GetDepth();
  const BasicLayoutAttribute* layout = nullptr;
  // The layout is keyed by the drawing's id in the view's own server, so each view can have its
  // own rectangle. The render attribute below is keyed by the data source's id instead.
  server->GetAttrib(&layout, GetDrawingID());
  if (layout == nullptr) {
    KX_FAIL("the grid is drawn only once the view laid it out");
    return true;
  }
  bool xMinor = false, yMinor = false, xMajor = false, yMajor = false, border = false;
  m_pGridDataSource->GetGridVisibility(xMinor, yMinor, xMajor, yMajor, border);
  const CartesianGridRenderAttribute* render = nullptr;
  server->GetAttrib(&render, m_pGridDataSource->GetID());
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  // The ticks are compared with this window in VisibleFraction, so both must be in the same scale.
  group->GetViewWindow(x0, x1, y0, y1, *context);

  std::vector<double> xMinors, xMajors, yMinors, yMajors;
  const bool bOk = group->GetTickValues(AXIS_X, *context, xMinors, xMajors);
  KX_ASSERT(bOk);
  bool bYOk = false;
  // Horizontal lines come from one Y axis alone, the first in priority order that the group has;
  // ticks of several axes would give lines at unrelated heights.
  for (CartesianAxisType axis : GetYAxisPriority()) {
    if (group->GetAxisDetails(axis) == nullptr) continue;
    group->GetTickValues(axis, *context, yMinors, yMajors);
    bYOk = true;
    break;
  }
  KX_ASSERT(bYOk);

  Plot2DProbe* probe = GetViewProbeData(context);
  // Cleared before anything is recorded, or lines from the previous drawing would go on answering
  // probes at their old places.
  probe->Clear();
  RECT clip{};
  const bool clipped = GetGroupClip(*context, clip);
  // Held until Draw returns, so that the fill, the lines and the border share one coordinate space
  // and one clip.
  auto drawingSpace = PlotSubViewContext::LogicalSpace(device, clipped ? &clip : nullptr);
  const util::DeviceMap map = util::GetDeviceMap(*context, device);
  const RECT& rect = layout->GetLayoutRect();
  // The grid begins one unit left of the layout rectangle, and the vertical lines are interpolated
  // from that same edge. With rect.left 100 and rect.right 500, a tick at fraction 0.5 lies at 99
  // + 0.5 * 401 = 299.5.
  const auto left = static_cast<float>(rect.left - 1);
  const auto right = static_cast<float>(rect.right);
  const float bottom = viewport_math::UpFromBottom(rect.bottom);
  const float top = viewport_math::UpFromBottom(rect.top);
  const bool selected = IsSelected();
  const IPlotDoc* doc = GetPlotDoc();

  const PlotRenderAttribute* plot = nullptr;
  // The plot-wide attribute is kept under id -1, not under the id of a drawing or source.
  server->GetAttrib(&plot, -1);
  if (plot == nullptr) {
    KX_FAIL("the grid's background needs the plot's render attribute");
  } else {
    VKIRenderContext rc(df);
    rc.SetColor(plot->GetContrastColor());
    // The fill leaves no depth values behind, so the minor lines drawn next at the same depth do
    // not have to compete with it.
    rc.Set_ZBufferWriting(false);
    VKIDrawUtil::DrawRect(df, left, bottom, right, top, depth, 0, false);
  }
  // The render attribute holds the line styles. Without it the background is all that is drawn,
  // and the probe stays empty.
  if (render == nullptr) return true;

  // Draws a line across the grid for each value inside the Y window. With a window of 0..10, a
  // tick at 2.5 lies a quarter of the way from bottom to top. With record set the line also goes
  // into the probe, through the device map, so that it can be picked.
  auto horizontal = [&](const std::vector<double>& values, float z, bool record) {
    for (double v : values) {
      double t = 0.0;
      if (!VisibleFraction(v, y0, y1, t)) continue;
      const auto y = static_cast<float>(bottom + t * (top - bottom));
      VKIDrawUtil::DrawLine(df, left, y, right, y, z, false);
      if (record) util::AddLine(*probe, map, kLinePart, left, y, right, y);
    }
  };
  // The same for X values, interpolated from left to right.
  auto vertical = [&](const std::vector<double>& values, float z, bool record) {
    for (double v : values) {
      double t = 0.0;
      if (!VisibleFraction(v, x0, x1, t)) continue;
      const auto x = static_cast<float>(left + t * (right - left));
      VKIDrawUtil::DrawLine(df, x, bottom, x, top, z, false);
      if (record) util::AddLine(*probe, map, kLinePart, x, bottom, x, top);
    }
  };

  {
    VKIRenderContext rc(df);
    VKIDrawUtil::ApplyLineAttribute(rc, device, doc, render->GetMinorGrid());
    // Minor lines are not recorded, so clicks on them do not pick the grid.
    if (yMinor) horizontal(yMinors, depth, false);
    if (xMinor) vertical(xMinors, depth, false);
  }
  {
    // Without major lines a minor grid still draws the major values, in the minor style.
    VKIRenderContext rc(df);
    // One step above the minor lines, so that a major line covers them where they meet.
    const float z = depth + 1.0f;
    if (yMajor) {
      VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, doc, context, render->GetMajorGrid(),
                                                 selected, selected);
      horizontal(yMajors, z, true);
    } else if (yMinor) {
      // These lines are recorded too, so a grid that shows minor lines alone can still be picked
      // at its major values.
      VKIDrawUtil::ApplyLineAttribute(rc, device, doc, render->GetMinorGrid());
      horizontal(yMajors, z, true);
    }
    if (xMajor) {
      VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, doc, context, render->GetMajorGrid(),
                                                 selected, selected);
      vertical(xMajors, z, true);
    } else if (xMinor) {
      VKIDrawUtil::ApplyLineAttribute(rc, device, doc, render->GetMinorGrid());
      vertical(xMajors, z, true);
    }
  }
  if (border) {
    VKIRenderContext rc(df);
    // A copy of the major style with its colour replaced; the shared attribute must keep its own
    // colour.
    LineRenderAttribute line(render->GetMajorGrid());
    line.SetColor(render->GetBorderColor());
    VKIDrawUtil::ApplyHighlightedLineAttribute(rc, device, doc, context, line, selected, selected);
    const float z = depth + 2.0f;
    VKIDrawUtil::DrawRect(df, left, bottom, right, top, z, 1, false);
    // The four sides are recorded as lines and not as one rectangle, since a rectangle would also
    // answer for points in its interior.
    util::AddLine(*probe, map, kLinePart, left, bottom, right, bottom);
    util::AddLine(*probe, map, kLinePart, right, bottom, right, top);
    util::AddLine(*probe, map, kLinePart, right, top, left, top);
    util::AddLine(*probe, map, kLinePart, left, top, left, bottom);
  }
  return true;
}

std::unique_ptr<IPlotProbeHit> CartesianGridDrawing::ProbeForScreen(int x, int y,
                                                                    CScreen3DDevice* device,
                                                                    IPlotRefreshContext& context) {
  // The clip is tested first because the recorded lines may run beyond the part of the group that
  // is shown.
  if (IsOutsideGroupClip(x, y, device, context)) return nullptr;
  Plot2DProbe* probe = GetViewProbeData(&context);
  // The lines share one part id, so it matters only whether something lies within the tolerance,
  // not which line it was.
  if (util::ProbeParts(*probe, context, device, x, y, kProbeTolerance).empty()) return nullptr;
  return std::make_unique<ProbeDrawingHit>(GetDrawingID());
}
