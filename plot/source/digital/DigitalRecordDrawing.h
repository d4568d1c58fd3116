#pragma once
// The drawing of one digital record (bus) row: its segment holds the merged change times of its
// children, and for each interval between two change times it composes the bus text from the
// children's texts in child order ("?" where a child has ended). Drawn as a bus of texts or as
// change markers; never through a display list.
#include <vector>

#include "digital/BaseDigitalRowDrawing.h"
#include "digital/IDigitalCurveDrawing.h"
#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API DigitalRecordDrawing : public CurveDrawing,
                                      public IDigitalCurveDrawing,
                                      public BaseDigitalRowDrawing {
 public:
  DigitalRecordDrawing(long drawingID, ICurveDataSource* source, ICurveMediator* mediator,
                       ICurveGroup* group, float depth, IPlotDoc* doc);
  ~DigitalRecordDrawing() override;

  // --- CurveDrawing: drawn directly each time through the row part, never through a display
  // list; the texts are dropped with the render data.
  bool UseDLIstForCurve() const override { return false; }
  void RenderCurve2(IDraw3DDevice* device, vgl_DrawFun* df, IPlotRefreshContext* context,
                    bool highlight, bool emphasise, bool transparent, float transparency) override;
  void DrawSymbols(const CurveRenderAttribute& cra, vgl_DrawFun* df, IDraw3DDevice* device,
                   IPlotRefreshContext* context) override;
  void OnClearRenderData() override { ClearLiteralCache(); }
  void RenderCurve(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  // A child changed: the texts are composed again at the next build.
  void SetNeedsRebuild() override;

  // --- IDigitalCurveDrawing
  // Composed in the record's own representation, whichever is asked; the cache answers when
  // the record's own one is asked.
  bool GetLiteralStrings(LiteralStrings& strings,
                         DataRepresentationType representation) const override;

 protected:
  // --- BaseDigitalRowDrawing: "Digital" and "Enum" are no trace types of a record (a check).
  void RenderOtherTraceType(DigitalTraceType type, vgl_DrawFun* df, bool refresh) override;
};
