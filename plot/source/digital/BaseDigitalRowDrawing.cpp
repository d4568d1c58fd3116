#include "digital/BaseDigitalRowDrawing.h"

#include "digital/DigitalRowDrawingUtil.h"
#include "digital/DigitalWaveformRenderer.h"
#include "plot/CurveDigitalAttribute.h"

BaseDigitalRowDrawing::BaseDigitalRowDrawing(long drawingID, ICurveDataSource* source,
                                             ICurveMediator* mediator, ICurveGroup* group,
                                             float depth, IPlotDoc* doc,
                                             bool reportMissingAttribute)
    : CurveDrawing(drawingID, mediator, group, source, depth, doc, nullptr),
      m_bReportMissingAttribute(reportMissingAttribute) {}

BaseDigitalRowDrawing::~BaseDigitalRowDrawing() = default;

void BaseDigitalRowDrawing::RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df,
                                         IPlotRefreshContext* context, bool highlight, bool,
                                         bool transparent, float transparency) {
  const CurveDigitalAttribute* cda = DigitalRowDrawingUtil::FindDigitalAttribute(*this);
  if (GetCurveRenderAttribute() == nullptr || cda == nullptr) return;
  const bool refresh = DoesProbeDataNeedRefreshing();
  const DigitalWaveformRenderer renderer;
  switch (const DigitalTraceType type = cda->GetDigitalTraceType(*this)) {
    case kDTT_EVENT:
      renderer.RenderEvent(df, GetGroupProbe(), GetDrawingID(), GetSegments(), GetDepth(), refresh);
      break;
    case kDTT_LITERAL:
      renderer.RenderLiteralRow(*this, GetMediator(), GetSegments(), GetLiteralCache(), df, device,
                                context, highlight, transparent, transparency, refresh);
      break;
    default:
      RenderOtherTraceType(type, df, refresh);
  }
}

void BaseDigitalRowDrawing::DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                                        IDraw3DDevice* device, IPlotRefreshContext*) {
  DigitalRowDrawingUtil::DrawEventSymbols(*this, cra, df, device, m_bReportMissingAttribute);
}

void BaseDigitalRowDrawing::ClearLiteralCache() { LiteralStrings().swap(m_DRTLiteralVecVec); }

void BaseDigitalRowDrawing::UpdateLiteralCache() {
  DigitalRowDrawingUtil::UpdateLiteralCache(*this, *this, m_DRTLiteralVecVec);
}
