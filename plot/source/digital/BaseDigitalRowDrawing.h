#pragma once
// What the drawings of a digital row share, the signal row's and the record (bus) row's: they
// are drawn directly each time, never through a display list; an "Event" row draws its changes
// and its symbols, a "Literal" row its bus of value texts, from the cache of texts kept in the
// row's own representation. The other trace types are the derived drawing's.
#include <vector>

#include "digital/IDigitalCurveDrawing.h"
#include "plot/CurveDrawing.h"
#include "plot/DigitalTraceType.h"
#include "plot/PlotApi.h"

class PLOT_API BaseDigitalRowDrawing : public CurveDrawing, public IDigitalCurveDrawing {
 public:
  ~BaseDigitalRowDrawing() override;

  // --- CurveDrawing
  bool UseDLIstForCurve() const override { return false; }
  // Events and texts here; any other trace type goes to RenderOtherTraceType.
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

 protected:
  // reportMissingAttribute: whether drawing symbols reports a row without digital attribute.
  BaseDigitalRowDrawing(long drawingID, ICurveDataSource* source, ICurveMediator* mediator,
                        ICurveGroup* group, float depth, IPlotDoc* doc,
                        bool reportMissingAttribute);
  // A trace type other than "Event" and "Literal"; refresh as the probe data asks.
  virtual void RenderOtherTraceType(DigitalTraceType type, vgl_DrawFun* df, bool refresh) = 0;

  LiteralStrings m_DRTLiteralVecVec;

 private:
  bool m_bReportMissingAttribute;
};
