#pragma once
// A delta marker as a drawing of the plot: it draws nothing and answers no probe (its values
// are shown in the delta-marker table), but it can be selected, deleted and visited like any
// other drawing.
#include <memory>

#include "plot/BasePlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class IDeltaMarkerDataSource;

class PLOT_API CDeltaMarkerDrawing : public BasePlotDrawing, public IProbeHitProvider {
 public:
  CDeltaMarkerDrawing(const long& drawingID, IDeltaMarkerDataSource* source, IPlotDoc* doc);
  ~CDeltaMarkerDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  using BasePlotDrawing::Draw;
  bool GetBoundingBox(double min[3], double max[3]) const override;
  AString GetName() const override { return L"Marker"; }
  AString GetTypeName() const override { return GetName(); }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  int GetDrawingCategory() const override { return kMarkersCategory; }
  void SetNeedsRebuild() override {}
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  bool CanDelete() const override { return true; }

  // --- IProbeHitProvider: never hit.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  const IDeltaMarkerDataSource* GetDeltaMarkerSource() const { return m_pDeltaMarkerSource; }

 private:
  IDeltaMarkerDataSource* m_pDeltaMarkerSource;
};
