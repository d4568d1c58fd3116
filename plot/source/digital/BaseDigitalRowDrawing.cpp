/*
 * Draws a digital row by dispatching on the trace type that its digital attribute gives for the
 * curve. Events and literals go to a DigitalWaveformRenderer made for the call, and other types go
 * to the derived drawing. The row's segments are read from the curve on each call, while the
 * literal texts come from a cache that this class owns and hands to DigitalRowDrawingUtil to fill.
 */
#include "digital/BaseDigitalRowDrawing.h"

#include "digital/DigitalRowDrawingUtil.h"
#include "digital/DigitalWaveformRenderer.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"

// Only the reference is stored and nothing is called on the curve, because it is the very object
// still being constructed.
BaseDigitalRowDrawing::BaseDigitalRowDrawing(const CurveDrawing& curve, bool reportMissingAttribute)
    : m_curve(curve), m_bReportMissingAttribute(reportMissingAttribute) {}

BaseDigitalRowDrawing::~BaseDigitalRowDrawing() = default;

const std::vector<CurveSegmentRenderData>& BaseDigitalRowDrawing::GetSegmentData() const {
  return m_curve.GetSegments();
}

void BaseDigitalRowDrawing::RenderRow(const CurveRenderAttribute* cra,
                                      const ICurveMediator* mediator, vgl_DrawFun* df,
                                      IDraw3DDevice* device, IPlotRefreshContext* context,
                                      bool highlight, bool transparent, float transparency) {
  const CurveDigitalAttribute* cda = DigitalRowDrawingUtil::FindDigitalAttribute(m_curve);
  if (cra == nullptr || cda == nullptr) return;
  // Read once up front, so whichever branch draws the row gets the same refresh decision.
  const bool refresh = m_curve.DoesProbeDataNeedRefreshing();
  const DigitalWaveformRenderer renderer;
  const DigitalTraceType type = cda->GetDigitalTraceType(m_curve);
  switch (type) {
    case kDTT_EVENT:
      renderer.RenderEvent(df, m_curve.GetGroupProbe(), m_curve.GetDrawingID(),
                           m_curve.GetSegments(), m_curve.GetDepth(), refresh);
      return;
    case kDTT_LITERAL:
      // Uses the cache as it stands; RenderRow does not call UpdateLiteralCache itself.
      renderer.RenderLiteralRow(m_curve, mediator, m_curve.GetSegments(), GetLiteralCache(), df,
                                device, context, highlight, transparent, transparency, refresh);
      return;
    case kDTT_DIGITAL:
    case kDTT_ENUM:
      break;
  }
  // The row drawing's own types, and a value of no type, which it reports.
  RenderOtherTraceType(type, df, refresh);
}

void BaseDigitalRowDrawing::DrawRowSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                                           IDraw3DDevice* device) const {
  DigitalRowDrawingUtil::DrawEventSymbols(m_curve, cra, df, device, m_bReportMissingAttribute);
}

// Swapping with an empty temporary gives the storage back as well, which a plain clear need not
// do.
void BaseDigitalRowDrawing::ClearLiteralCache() { LiteralStrings().swap(m_DRTLiteralVecVec); }

void BaseDigitalRowDrawing::UpdateLiteralCache() {
  DigitalRowDrawingUtil::UpdateLiteralCache(m_curve, *this, m_DRTLiteralVecVec);
}
