#include "polar/PolarCurveDrawing.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/CurveRenderer.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxscene/view/IVelContext.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/PlotNameTables.h"
#include "plot/TraceType.h"
#include "polar/PolarCurveGroup.h"

PolarCurveDrawing::PolarCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                                     ICurveDataSource* source, float depth, IPlotDoc* doc,
                                     int plotType)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc), m_plotType(plotType) {}

PolarCurveDrawing::~PolarCurveDrawing() = default;

void PolarCurveDrawing::GetAllowedTraceTypeNames(std::vector<AString>& names) const {
  const AString* all = PlotNameTables::TraceTypeNames();
  for (TraceType type : {TRACE_CONTINUOUS, TRACE_DISCRETE, TRACE_STICK_ZERO})
    names.push_back(all[type]);
}

bool PolarCurveDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) {
  const auto* group = dynamic_cast<const PolarCurveGroup*>(GetCurveGroup());
  // Without a laid-out grid the group makes no context and the curve draws without one.
  std::unique_ptr<IVelContext> chart = group != nullptr && context != nullptr
                                           ? group->CreateSubViewContext(device, *context, true)
                                           : nullptr;
  CurveDrawing::Draw(device, context, opaquePass);
  // The chart's grid and angle axis draw in the transparent pass, behind the curves by depth.
  // The devices here paint in drawing order without a depth buffer, so an opaque curve is
  // painted once more after them (vector devices already draw a curve in both passes).
  if (!opaquePass && device != nullptr && device->GetDeviceType() != IDraw3DDevice::kVectorDevice)
    CurveDrawing::Draw(device, context, true);
  return true;
}

bool PolarCurveDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                        int unused) {
  const auto* group = dynamic_cast<const PolarCurveGroup*>(GetCurveGroup());
  std::unique_ptr<IVelContext> chart = group != nullptr && context != nullptr
                                           ? group->CreateSubViewContext(device, *context, true)
                                           : nullptr;
  return CurveDrawing::DrawHighlighted(device, context, unused);
}

void PolarCurveDrawing::ComputeExtent() {
  double extent = 0.0;
  for (const CurveSegmentRenderData& segment : GetSegments()) {
    const std::vector<double>& xVec = segment.m_xVec;
    const std::vector<double>& yVec = segment.m_yVec;
    if (xVec.size() < 2 || yVec.size() < 2) continue;
    if (!KX_ASSERT(xVec.size() == yVec.size())) continue;
    for (std::size_t j = 1; j < xVec.size(); ++j) {
      const double d2 =
          (yVec[j] - yVec[0]) * (yVec[j] - yVec[0]) + (xVec[j] - xVec[0]) * (xVec[j] - xVec[0]);
      extent = std::max(extent, d2);
    }
  }
  m_curveExtent = extent > 0.0 ? std::sqrt(extent) : extent;
}

void PolarCurveDrawing::BuildDisplayList(IDraw3DDevice*, IPlotRefreshContext*) {
  const CurveRenderAttribute* cra = GetCurveRenderAttribute();
  if (cra == nullptr) return;
  ComputeExtent();
  vgl_DrawFun* recorder = vgl_DrawFunBegin();
  RecordDisplayList(recorder);
  const CurveRenderer renderer;
  CurveProbe* probe = GetGroupProbe();
  const long id = GetDrawingID();
  const double depth = GetDepth();
  switch (cra->GetTraceType()) {
    case TRACE_CONTINUOUS:
      renderer.RenderContinuous(recorder, probe, id, GetSegments(), depth, true);
      break;
    case TRACE_DISCRETE:
      renderer.RenderDiscrete(recorder, probe, id, GetSegments(), depth, true);
      break;
    case TRACE_STICK_ZERO:
      renderer.RenderSticksFrom(recorder, probe, id, 0.0, false, GetSegments(), depth, true);
      break;
    default:
      // Only the three trace types of a polar chart are drawn.
      KX_ASSERT_TEXT(!"a polar trace type", "0");
      break;
  }
  vgl_DrawFunEnd(recorder);
}

bool PolarCurveDrawing::IsCollapsed(const IPlotRefreshContext& view) const {
  if (m_curveExtent == 0.0) return true;
  const auto* group = dynamic_cast<const PolarCurveGroup*>(GetCurveGroup());
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (group == nullptr || !group->ChartToScreen(0.0, 0.0, x0, y0, view) ||
      !group->ChartToScreen(m_curveExtent, 0.0, x1, y1, view))
    return false;
  const long long d2 =
      static_cast<long long>(x1 - x0) * (x1 - x0) + static_cast<long long>(y1 - y0) * (y1 - y0);
  return d2 < 9;
}

void PolarCurveDrawing::RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) {
  CurveDrawing::RenderCurve(device, context);
  if (context != nullptr && IsCollapsed(*context)) DrawDot(device);
}

void PolarCurveDrawing::DrawDot(IDraw3DDevice* device) const {
  vgl_DrawFun* df = device != nullptr ? device->GetDrawFun() : nullptr;
  if (df == nullptr || GetSegments().empty()) return;
  const CurveSegmentRenderData& first = GetSegments().front();
  if (first.m_xVec.empty() || first.m_yVec.empty()) return;
  int saved = 1;
  df->GetInteger(vgl_DrawFun::kIntPointSize, &saved);
  const int size = kDotSize;
  df->SetInteger(vgl_DrawFun::kIntPointSize, &size);
  const float point[1][3] = {{static_cast<float>(first.m_xVec.front()),
                              static_cast<float>(first.m_yVec.front()), GetDepth()}};
  df->PolyPoint(1, point);
  df->SetInteger(vgl_DrawFun::kIntPointSize, &saved);
}
