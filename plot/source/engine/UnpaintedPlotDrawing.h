#pragma once
// The base of the drawings that stand for a source the plot shows elsewhere (in a table): they
// paint nothing, answer no probe and belong to no sub-view, but can be selected, deleted and
// visited like any other drawing. The type name is the drawing's name.
#include <memory>

#include "plot/BasePlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class PLOT_API UnpaintedPlotDrawing : public BasePlotDrawing, public IProbeHitProvider {
 public:
  UnpaintedPlotDrawing(long drawingID, IPlotDoc* doc);
  ~UnpaintedPlotDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  using BasePlotDrawing::Draw;
  // No extent.
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  AString GetTypeName() const override { return GetName(); }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  void SetNeedsRebuild() override {}
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  bool CanDelete() const override { return true; }

  // --- IProbeHitProvider: never hit.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
};
