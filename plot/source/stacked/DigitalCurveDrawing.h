#pragma once
// The drawing of one digital signal row (integer, character or enum values): it holds the steps
// the digital builder made, draws them in the row's trace type (steps, events, a bus of value
// texts or enum levels) and keeps the value texts of every sample in the row's representation.
// It never records a display list: the renderers draw directly each time.
#include <vector>

#include "kxcore/records/ParameterType.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"
#include "stacked/IDigitalCurveDrawing.h"

class EnumDisplayScheme;
class FontAttribute;
namespace postp {
class EnumTypeInfo;
}

class PLOT_API DigitalCurveDrawing : public CurveDrawing, public IDigitalCurveDrawing {
 public:
  // The mediator is the digital plot's: the value texts are written in its legend font. The
  // group is the row's, which the link visitor finds or makes before the drawing.
  DigitalCurveDrawing(long drawingID, ICurveDataSource* source, ICurveMediator* mediator,
                      ICurveGroup* group, float depth, IPlotDoc* doc);
  ~DigitalCurveDrawing() override;

  // --- CurveDrawing
  bool UseDLIstForCurve() const override { return false; }
  void RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  void RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df, IPlotRefreshContext* context,
                    bool highlight, bool emphasise, bool transparent, float transparency) override;
  // Only event rows draw symbols, at their change times.
  void DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df, IDraw3DDevice* device,
                   IPlotRefreshContext* context) override;
  void OnClearRenderData() override { ClearLiteralCache(); }

  // --- IDigitalCurveDrawing
  void ClearLiteralCache() override;
  void UpdateLiteralCache() override;
  const LiteralStrings& GetLiteralCache() const override { return m_DRTLiteralVecVec; }
  const std::vector<CurveSegmentRenderData>& GetSegmentData() const override {
    return GetSegments();
  }
  bool GetLiteralStrings(LiteralStrings& strings,
                         DataRepresentationType representation) const override;

  // "Default" as the Y type shows it: SignedDecimal for integers, ASCII for characters,
  // Symbolic for enum codes.
  static DataRepresentationType ResolveRepresentation(DataRepresentationType representation,
                                                      val::ParameterType yType);

 private:
  val::ParameterType GetYType() const;
  const EnumDisplayScheme* FindEnumScheme() const;
  bool BuildLiteralStrings(std::vector<AString>& out, const CurveSegmentRenderData& segment,
                           DataRepresentationType drt, const EnumDisplayScheme* pEnumScheme,
                           const postp::EnumTypeInfo* pEnumTypeInfo) const;

  LiteralStrings m_DRTLiteralVecVec;
};
