/*
 * Draws a curve on a polar chart and keeps it visible when it shrinks almost to a point. Draw and
 * DrawHighlighted hand over to PolarCurveSteps, while BuildDisplayList measures the curve and
 * records its geometry. The measured m_curveExtent is the link to RenderCurve, which compares it
 * with the current view and adds a dot when the curve is too small, so building has to come first.
 */
#include "polar/PolarCurveDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/CurveRenderer.h"
#include "kxcore/diag/Assert.h"
#include "kxscene/device/IDraw3DDevice.h"
#include "kxvistools/draw/vgl_DrawFun.h"
#include "plot/CurveRenderAttribute.h"
#include "plot/CurveSegmentRenderData.h"
#include "plot/PlotNameTables.h"
#include "plot/TraceType.h"
#include "polar/PolarCurveGroup.h"
#include "polar/PolarCurveSteps.h"

PolarCurveDrawing::PolarCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                                     ICurveDataSource* source, float depth, IPlotDoc* doc,
                                     int plotType)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc), m_plotType(plotType) {}

PolarCurveDrawing::~PolarCurveDrawing() = default;

// Names are appended, not replaced. The list must match the cases BuildDisplayList draws, or a
// choice offered here would end in its assertion.
void PolarCurveDrawing::GetAllowedTraceTypeNames(std::vector<AString>& names) const {
  const AString* all = PlotNameTables::TraceTypeNames();
  for (TraceType type : {TRACE_CONTINUOUS, TRACE_DISCRETE, TRACE_STICK_ZERO})
    names.push_back(all[type]);
}

bool PolarCurveDrawing::Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) {
  return PolarCurveSteps::DrawOnChart(*this, device, context, opaquePass);
}

bool PolarCurveDrawing::DrawHighlighted(IDraw3DDevice* device, IPlotRefreshContext* context,
                                        int unused) {
  return PolarCurveSteps::DrawHighlightedOnChart(*this, device, context, unused);
}

void PolarCurveDrawing::ComputeExtent() {
  double extent = 0.0;
  for (const CurveSegmentRenderData& segment : GetSegments()) {
    const std::vector<double>& xVec = segment.m_xVec;
    const std::vector<double>& yVec = segment.m_yVec;
    if (xVec.size() < 2 || yVec.size() < 2) continue;
    if (!KX_ASSERT(xVec.size() == yVec.size())) continue;
    for (std::size_t j = 1; j < xVec.size(); ++j) {
      // Distances count from the segment's first point and the largest across the segments wins:
      // (0, 0), (3, 4), (-1, 0) gives 25, hence an extent of 5. A NaN distance is ignored, because
      // std::max then keeps extent.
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
  bool drawn = false;
  switch (cra->GetTraceType()) {
    case TRACE_CONTINUOUS:
      renderer.RenderContinuous(recorder, probe, id, GetSegments(), depth, true);
      drawn = true;
      break;
    case TRACE_DISCRETE:
      renderer.RenderDiscrete(recorder, probe, id, GetSegments(), depth, true);
      drawn = true;
      break;
    case TRACE_STICK_ZERO:
      renderer.RenderSticksFrom(recorder, probe, id, 0.0, false, GetSegments(), depth, true);
      drawn = true;
      break;
    // These break instead of returning, so vgl_DrawFunEnd still closes the recording, to which no
    // curve was added.
    case TRACE_BAR_ZERO:
    case TRACE_BAR_INFINITY:
    case TRACE_STICK_INFINITY:
    case TRACE_HISTOGRAM:
    case TRACE_STEP:
    case TRACE_STAIR:
    case TRACE_PHASE_PLANE:
    case TRACE_CIRC_DATA:
    case TRACE_CIRC_REG:
    case TRACE_ARC_DATA:
    case TRACE_DIGITAL:
      break;
  }
  // Only the three trace types of a polar chart are drawn.
  if (!drawn) KX_ASSERT_TEXT(!"a polar trace type", "0");
  vgl_DrawFunEnd(recorder);
}

bool PolarCurveDrawing::IsCollapsed(const IPlotRefreshContext& view) const {
  if (m_curveExtent == 0.0) return true;
  const auto* group = dynamic_cast<const PolarCurveGroup*>(GetCurveGroup());
  // Without a polar group or a screen position the size is unknown, and the curve counts as not
  // collapsed.
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (group == nullptr || !group->ChartToScreen(0.0, 0.0, x0, y0, view) ||
      !group->ChartToScreen(m_curveExtent, 0.0, x1, y1, view))
    return false;
  // Collapsed means under 3 pixels: offsets of 2 and 2 give 8, while 3 and 0 give 9 and do not
  // count. The cast widens the product, since 50000 squared overflows a 32-bit int.
  const long long d2 =
      static_cast<long long>(x1 - x0) * (x1 - x0) + static_cast<long long>(y1 - y0) * (y1 - y0);
  return d2 < 9;
}

void PolarCurveDrawing::RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) {
  CurveDrawing::RenderCurve(device, context);
  // The dot follows the base class's drawing; with a null context there is no view to measure
  // against and none is drawn.
  if (context != nullptr && IsCollapsed(*context)) PolarCurveSteps::DrawDot(*this, device);
}
