/*
 * Draws curves of the polar family inside the chart's coordinate system. The two chart draws first
 * ask the curve's group for a sub-view context and keep it in a local variable while the base
 * curve drawing works, so it is released when they return. DrawDot makes no context of its own and
 * sends a single point straight to the device.
 */
#include "polar/PolarCurveSteps.h"

#include <memory>
#include <vector>

#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/view/IVelContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveDrawing.h"
#include "plot/CurveSegmentRenderData.h"
#include "polar/PolarCurveGroup.h"

namespace {

// The chart's context in chart units for the drawing's group; null without a laid-out grid.
std::unique_ptr<IVelContext> ChartContext(const CurveDrawing& curve, IDraw3DDevice* device,
                                          const IPlotRefreshContext* context) {
  // The cast gives null both for a curve without a group and for a group of another kind; either
  // way the caller draws without a chart context.
  const auto* group = dynamic_cast<const PolarCurveGroup*>(curve.GetCurveGroup());
  return group != nullptr && context != nullptr
             ? group->CreateSubViewContext(device, *context, true)
             : nullptr;
}

}  // namespace

namespace PolarCurveSteps {

bool DrawOnChart(CurveDrawing& curve, IDraw3DDevice* device, IPlotRefreshContext* context,
                 bool opaquePass) {
  // Nothing reads this variable: it is held only so that the context lasts through both draws
  // below.
  std::unique_ptr<IVelContext> chart = ChartContext(curve, device, context);
  // The qualified name bypasses virtual dispatch, so an override of Draw that calls this function
  // with itself does not recurse.
  curve.CurveDrawing::Draw(device, context, opaquePass);
  // Vector devices already draw a curve in both passes.
  if (!opaquePass && device != nullptr && device->GetDeviceType() != IDraw3DDevice::kVectorDevice)
    curve.CurveDrawing::Draw(device, context, true);
  return true;
}

bool DrawHighlightedOnChart(CurveDrawing& curve, IDraw3DDevice* device,
                            IPlotRefreshContext* context, int unused) {
  std::unique_ptr<IVelContext> chart = ChartContext(curve, device, context);
  return curve.CurveDrawing::DrawHighlighted(device, context, unused);
}

void DrawDot(const CurveDrawing& curve, IDraw3DDevice* device) {
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr || curve.GetSegments().empty()) return;
  const CurveSegmentRenderData& first = curve.GetSegments().front();
  if (first.m_xVec.empty() || first.m_yVec.empty()) return;
  // Point size is device state, so the old value is read here and put back after the dot. The 1
  // keeps the restored value defined if the query leaves it untouched.
  int saved = 1;
  df->GetInteger(vgl_DrawFun::kIntPointSize, &saved);
  const int size = kDotSize;
  df->SetInteger(vgl_DrawFun::kIntPointSize, &size);
  const float point[1][3] = {{static_cast<float>(first.m_xVec.front()),
                              static_cast<float>(first.m_yVec.front()), curve.GetDepth()}};
  df->PolyPoint(1, point);
  df->SetInteger(vgl_DrawFun::kIntPointSize, &saved);
}

}  // namespace PolarCurveSteps
