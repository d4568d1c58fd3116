#pragma once
// The drawing of one digital signal row (integer, character or enum values): it holds the steps
// the digital builder made, draws them in the row's trace type (steps, events, a bus of value
// texts or enum levels) and keeps the value texts of every sample in the row's representation.
// It never records a display list: the renderers draw directly each time.
#include <vector>

#include "digital/BaseDigitalRowDrawing.h"
#include "digital/IDigitalCurveDrawing.h"
#include "kxcore/records/ParameterType.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;
class FontAttribute;
namespace postp {
class EnumTypeInfo;
}

class PLOT_API DigitalCurveDrawing : public CurveDrawing,
                                     public IDigitalCurveDrawing,
                                     public BaseDigitalRowDrawing {
 public:
  // The mediator is the digital plot's: the value texts are written in its legend font. The
  // group is the row's, which the link visitor finds or makes before the drawing.
  DigitalCurveDrawing(long drawingID, ICurveDataSource* source, ICurveMediator* mediator,
                      ICurveGroup* group, float depth, IPlotDoc* doc);
  ~DigitalCurveDrawing() override;

  // --- CurveDrawing: drawn directly each time through the row part, never through a display
  // list; the texts are dropped with the render data.
  bool UseDLIstForCurve() const override { return false; }
  void RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df, IPlotRefreshContext* context,
                    bool highlight, bool emphasise, bool transparent, float transparency) override;
  void DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df, IDraw3DDevice* device,
                   IPlotRefreshContext* context) override;
  void OnClearRenderData() override { ClearLiteralCache(); }
  void RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) override;

  // --- IDigitalCurveDrawing
  bool GetLiteralStrings(LiteralStrings& strings,
                         DataRepresentationType representation) const override;

  // "Default" as the Y type shows it: SignedDecimal for integers, ASCII for characters,
  // Symbolic for enum codes.
  static DataRepresentationType ResolveRepresentation(DataRepresentationType representation,
                                                      val::ParameterType yType);

 protected:
  // --- BaseDigitalRowDrawing: the steps of "Digital", the levels of "Enum".
  void RenderOtherTraceType(DigitalTraceType type, vgl_DrawFun* df, bool refresh) override;

 private:
  val::ParameterType GetYType() const;
  const EnumDisplayScheme* FindEnumScheme() const;
  bool BuildLiteralStrings(std::vector<AString>& out, const CurveSegmentRenderData& segment,
                           DataRepresentationType drt, const EnumDisplayScheme* pEnumScheme,
                           const postp::EnumTypeInfo* pEnumTypeInfo) const;
};
