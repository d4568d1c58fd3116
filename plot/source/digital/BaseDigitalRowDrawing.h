#pragma once
// What the drawings of a digital row share, the signal row's and the record (bus) row's: they
// are drawn directly each time, never through a display list; an "Event" row draws its changes
// and its symbols, a "Literal" row its bus of value texts, from the cache of texts kept in the
// row's own representation. The other trace types are the row drawing's own.
//
// Each row drawing is a curve drawing (CurveDrawing) with the digital face (IDigitalCurveDrawing)
// and has this part as a third base: the part answers the face's value texts (IDigitalRowTexts,
// a virtual base of both) and reaches its curve through the drawing it was given, and the
// drawing's curve hooks (RenderCurve2, DrawSymbols) call RenderRow and DrawRowSymbols.
#include <vector>

#include "digital/IDigitalCurveDrawing.h"
#include "plot/DigitalTraceType.h"
#include "plot/PlotApi.h"

class CurveDrawing;
class CurveRenderAttribute;
class ICurveMediator;
class IDraw3DDevice;
class IPlotRefreshContext;
class vgl_DrawFun;

class PLOT_API BaseDigitalRowDrawing : public virtual IDigitalRowTexts {
 public:
  ~BaseDigitalRowDrawing() override;
  BaseDigitalRowDrawing(const BaseDigitalRowDrawing&) = delete;
  BaseDigitalRowDrawing& operator=(const BaseDigitalRowDrawing&) = delete;

  // --- IDigitalRowTexts (the row drawing gives GetLiteralStrings)
  void ClearLiteralCache() override;
  void UpdateLiteralCache() override;
  const LiteralStrings& GetLiteralCache() const override { return m_DRTLiteralVecVec; }
  const std::vector<CurveSegmentRenderData>& GetSegmentData() const override;

 protected:
  // The curve is the row drawing itself. reportMissingAttribute: whether drawing symbols
  // reports a row without digital attribute.
  BaseDigitalRowDrawing(const CurveDrawing& curve, bool reportMissingAttribute);

  // The row drawn directly (the curve's RenderCurve2): events and texts here, any other trace
  // type through RenderOtherTraceType; nothing without the curve's render attribute (`cra`) or
  // its digital attribute. The mediator is the curve's: the texts are written in its font.
  void RenderRow(const CurveRenderAttribute* cra, const ICurveMediator* mediator, vgl_DrawFun* df,
                 IDraw3DDevice* device, IPlotRefreshContext* context, bool highlight,
                 bool transparent, float transparency);
  // Only event rows draw symbols, at their change times (the curve's DrawSymbols).
  void DrawRowSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df,
                      IDraw3DDevice* device) const;
  // A trace type other than "Event" and "Literal"; refresh as the probe data asks.
  virtual void RenderOtherTraceType(DigitalTraceType type, vgl_DrawFun* df, bool refresh) = 0;

  LiteralStrings m_DRTLiteralVecVec;

 private:
  const CurveDrawing& m_curve;
  bool m_bReportMissingAttribute;
};
