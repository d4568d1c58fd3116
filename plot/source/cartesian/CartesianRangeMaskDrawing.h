#pragma once
// Draws the range mask: nearly transparent black bands, in the transparent pass only, over the
// parts of the group's view window outside its axis ranges. Never hit by a probe.
#include "engine/BaseStageDrawing.h"
#include "plot/PlotApi.h"

class CartesianRangeMaskDataSource;

class PLOT_API CartesianRangeMaskDrawing : public BaseStageDrawing {
 public:
  static constexpr double kTransparency = 0.95;
  static constexpr float kDepth = 45.0f;

  CartesianRangeMaskDrawing(long drawingID, CartesianRangeMaskDataSource* source, IPlotDoc* doc);
  ~CartesianRangeMaskDrawing() override;

  AString GetName() const override;
  AString GetTypeName() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }

 private:
  CartesianRangeMaskDataSource* m_pMaskSource;
};
