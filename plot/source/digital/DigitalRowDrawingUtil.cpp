/*
 * Looks up the digital attribute stored for a drawing's data source and lets it decide in which
 * representation literal texts are fetched and whether event symbols are drawn. Both steps start
 * from the same lookup, which gives null when the document or the source is missing.
 */
#include "digital/DigitalRowDrawingUtil.h"

#include "digital/DigitalWaveformRenderer.h"
#include "kxcore/diag/Assert.h"
#include "plot/CurveDigitalAttribute.h"
#include "plot/CurveDrawing.h"
#include "plot/ICurveDataSource.h"
#include "plot/IPlotDoc.h"
#include "plot/PlotAttributeServer.h"

namespace DigitalRowDrawingUtil {

const CurveDigitalAttribute* FindDigitalAttribute(const CurveDrawing& drawing) {
  const IPlotDoc* doc = drawing.GetPlotDoc();
  const ICurveDataSource* source = drawing.GetCurveDataSource();
  const CurveDigitalAttribute* cda = nullptr;
  if (doc != nullptr && source != nullptr)
    doc->GetDocAttribServer().GetAttrib(&cda, source->GetID());
  return cda;
}

void UpdateLiteralCache(const CurveDrawing& drawing, const IDigitalRowTexts& texts,
                        IDigitalCurveDrawing::LiteralStrings& cache) {
  if (!cache.empty()) return;
  const CurveDigitalAttribute* pCDA = FindDigitalAttribute(drawing);
  if (!KX_ASSERT(pCDA)) return;
  // The texts are collected apart and swapped in only on success, so a failed fetch leaves the
  // cache empty and the next call tries again.
  IDigitalCurveDrawing::LiteralStrings made;
  if (texts.GetLiteralStrings(made, pCDA->GetDataRepresentation(drawing))) cache.swap(made);
}

void DrawEventSymbols(const CurveDrawing& drawing, const CurveRenderAttribute& cra, vgl_DrawFun* df,
                      IDraw3DDevice* device, bool reportMissing) {
  const CurveDigitalAttribute* pCDA = FindDigitalAttribute(drawing);
  if (pCDA == nullptr) {
    // The pointer is known to be null here, so the assert only reports.
    if (reportMissing) KX_ASSERT(pCDA);
    return;
  }
  if (pCDA->GetDigitalTraceType(drawing) != kDTT_EVENT) return;
  DigitalWaveformRenderer().RenderEventSymbols(cra, df, drawing.GetPlotDoc(), device,
                                               drawing.GetSegments(), drawing.GetDepth());
}

}  // namespace DigitalRowDrawingUtil
