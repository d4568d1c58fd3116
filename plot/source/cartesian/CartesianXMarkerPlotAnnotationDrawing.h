#pragma once
// What concerns all x-markers of a plot together, drawn once per overlay pass: the tags where
// x-markers cross curves and the delta-x displays between neighbouring x-markers. A click on a
// tag hits the curve under it.
#include <memory>

#include "engine/BaseStageDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class CartesianXMarkerPlotAnnotationDataSource;

class PLOT_API CartesianXMarkerPlotAnnotationDrawing : public BaseStageDrawing,
                                                       public IProbeHitProvider {
 public:
  CartesianXMarkerPlotAnnotationDrawing(long drawingID,
                                        CartesianXMarkerPlotAnnotationDataSource* source,
                                        IPlotDoc* doc);
  ~CartesianXMarkerPlotAnnotationDrawing() override;

  // "CartesianXMarkerPlotAnnotationDrawing" and "Renderer for Marker intersection tags".
  AString GetName() const override;
  AString GetTypeName() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  // The opaque and transparent passes draw nothing.
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
  // The intersection tags, then the delta-x displays, of every x-marker drawing.
  bool DrawOverlay(IDraw3DDevice* device, IPlotRefreshContext* context) override;
  IProbeHitProvider* GetProbeHitProvider() override { return this; }

  // --- IProbeHitProvider: a ProbeCurveHit on the curve under a tag.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& plotCtxt) override;

 private:
  CartesianXMarkerPlotAnnotationDataSource* m_pAnnotationSource;
};
