/*
 * Draws the Cartesian grid and then, in the opaque pass, lines at the data's extents. DrawExtents
 * first gathers the group, the axis details, the layout and the line attribute, and gives up if
 * one is missing. It then turns the layout rectangle into y-up logical coordinates, asks
 * ExtentPlace where each extent falls in the visible window, and draws the lines that lie inside.
 * The same step registers each line with the probe, so that it can be hit.
 */
#include "nyquist/NyquistGridDrawing.h"

#include "attributes/NyquistGridRenderAttribute.h"
#include "cartesian/CartesianAxisDrawUtil.h"
#include "cartesian/CartesianGridDataSource.h"
#include "cartesian/CartesianPropertyServers.h"
#include "engine/PlotSubViewContext.h"
#include "engine/VKIDrawUtil.h"
#include "kxscene/camera/ViewportMath.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/render/VKIRenderContext.h"
#include "plot/BasicLayoutAttribute.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotPropertyServer.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/PlotAttributeServer.h"
#include "probes/Plot2DProbe.h"

namespace {

// The place of a value between lo and hi for the visible part v0..v1 of the axis's current
// range; false for an empty range or window.
bool ExtentPlace(double v, const CartesianAxisDetails& details, float v0, float v1, double lo,
                 double hi, double& out) {
  const double span = details.m_dataMaxUN - details.m_dataMinUN;
  if (span == 0.0 || v1 == v0) return false;
  const double n = (v - details.m_dataMinUN) / span;
  // With a range of -5 to 45, the value 35 gives n = 0.8; in a window of 0.6 to 1 that is (0.8 -
  // 0.6) / 0.4, the middle between lo and hi. Values outside the window give places beyond lo or
  // hi, which the caller has to reject.
  out = static_cast<float>(lo + (n - v0) * (hi - lo) / (v1 - v0));
  return true;
}

}  // namespace

NyquistGridDrawing::NyquistGridDrawing(long drawingID, CartesianGridDataSource* source, float depth,
                                       IPlotDoc* doc, ICartesianCurveGroup* group)
    : CartesianGridDrawing(drawingID, source, depth, doc, group, MakeServer(doc, source, this)) {}

std::unique_ptr<IPlotPropertyServer> NyquistGridDrawing::MakeServer(IPlotDoc* doc,
                                                                    CartesianGridDataSource* source,
                                                                    const IPlotDrawing* drawing) {
  auto make = CartesianPropertyServers::Installed().makeNyquistGrid;
  return make ? make(doc, source, drawing) : nullptr;
}

NyquistGridDrawing::~NyquistGridDrawing() = default;

bool NyquistGridDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context,
                              bool opaquePass) {
  const bool result = CartesianGridDrawing::Draw(device, context, opaquePass);
  // Restricting this to the opaque pass keeps the lines from being drawn again in the other pass.
  // The base's result does not affect them and is returned as it is.
  if (opaquePass && device != nullptr && context != nullptr) DrawExtents(device, *context);
  return result;
}

void NyquistGridDrawing::DrawExtents(IDraw3DDevice* device, IPlotRefreshContext& context) {
  ICartesianCurveGroup* group = GetCartesianCurveGroup();
  PlotAttributeServer* server = context.GetViewAttrServer();
  // Draw has already ruled out a null device.
  vgl_DrawFun* df = device->GetDrawFun();
  if (group == nullptr || server == nullptr || df == nullptr) return;
  // Without the data's extents on both axes there is nothing to mark.
  const CartesianAxisDetails* pXDet = group->GetAxisDetails(AXIS_X);
  const CartesianAxisDetails* pYDet = group->GetAxisDetails(AXIS_Y1);
  if (pXDet == nullptr || pYDet == nullptr) return;
  const BasicLayoutAttribute* layout = nullptr;
  // The layout is stored under the drawing's ID, the line attribute below under the data source's
  // ID.
  server->GetAttrib(&layout, GetDrawingID());
  if (layout == nullptr) return;
  // The plot's line, else the class default's.
  const NyquistGridRenderAttribute* render = nullptr;
  if (const IPlotDataSource* source = GetDataSource()) server->GetAttrib(&render, source->GetID());
  if (render == nullptr) render = NyquistGridRenderAttribute::GetDefault();
  if (render == nullptr) return;
  const LineRenderAttribute& line = render->GetGridLine();
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f;
  group->GetViewWindow(x0, x1, y0, y1, context);

  const RECT& rect = layout->GetLayoutRect();
  const double left = rect.left, right = rect.right;
  // The layout rectangle counts y downwards while the lines are drawn with y up. Subtracting from
  // the full extent flips both edges, so that bottom < top, as the tests below need.
  const double bottom = viewport_math::kLogicalExtent - static_cast<double>(rect.bottom);
  const double top = viewport_math::kLogicalExtent - static_cast<double>(rect.top);
  RECT clip{};
  const bool clipped = GetGroupClip(context, clip);
  // Without a group clip a null pointer is passed; the zeroed rectangle itself would be an empty
  // clip.
  auto drawingSpace = PlotSubViewContext::LogicalSpace(device, clipped ? &clip : nullptr);
  VKIRenderContext rc(df);
  VKIDrawUtil::ApplyLineAttribute(rc, device, GetPlotDoc(), line);
  Plot2DProbe* probe = GetViewProbeData(&context);
  const CartesianAxisDrawUtil::DeviceMap map = CartesianAxisDrawUtil::GetDeviceMap(context, device);
  const float z = GetDepth() + kExtentDepthOffset;
  // Drawing and probing share the same end points, so a click lands where the line is seen.
  // Without a probe the line is only drawn.
  auto draw = [&](double ax, double ay, double bx, double by) {
    VKIDrawUtil::DrawLine(df, static_cast<float>(ax), static_cast<float>(ay),
                          static_cast<float>(bx), static_cast<float>(by), z, false);
    if (probe != nullptr) CartesianAxisDrawUtil::AddLine(*probe, map, kLinePart, ax, ay, bx, by);
  };
  for (double v : {pYDet->m_dataMin, pYDet->m_dataMax}) {
    double y = 0.0;
    // The strict comparison drops a line that would fall on the grid's border, as when the whole
    // range is visible and starts exactly at the data minimum.
    if (ExtentPlace(v, *pYDet, y0, y1, bottom, top, y) && bottom < y && y < top)
      draw(left, y, right, y);
  }
  for (double v : {pXDet->m_dataMin, pXDet->m_dataMax}) {
    double x = 0.0;
    if (ExtentPlace(v, *pXDet, x0, x1, left, right, x) && left < x && x < right)
      draw(x, bottom, x, top);
  }
}
