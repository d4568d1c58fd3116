#pragma once
// A trace characteristic's place among the plot's drawings: found by the drawing visitors (the
// tables that show the values list the characteristics through it), selectable, deletable and
// the way to the characteristic's property server. It draws nothing itself.
#include <memory>

#include "plot/BasePlotDrawing.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class ITraceCharacteristicsDataSource;

class PLOT_API TraceCharacteristicsDrawing : public BasePlotDrawing, public IProbeHitProvider {
 public:
  // The tab of the characteristic's properties.
  static constexpr int kPropTabType = 45113;

  TraceCharacteristicsDrawing(long drawingID, ITraceCharacteristicsDataSource* source,
                              IPlotDoc* doc);
  ~TraceCharacteristicsDrawing() override;

  // --- IDrawing3D / INamedDrawing3D
  using BasePlotDrawing::Draw;
  bool GetBoundingBox(double[3], double[3]) const override { return false; }
  // The characteristic's name.
  AString GetName() const override;
  AString GetTypeName() const override { return GetName(); }
  bool HasLegendFlag() const override { return false; }

  // --- IPlotDrawing
  const IPlotDataSource* GetDataSource() const override;
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  // Not expected to be asked (an internal check); answers the markers' category.
  int GetDrawingCategory() const override;
  void SetNeedsRebuild() override {}
  bool Draw(IDraw3DDevice*, IPlotRefreshContext*, bool) override { return true; }
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  void Accept(IPlotDrawingVisitor& visitor) const override;
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }
  // The one tab of the characteristic's property server, once the manager has made it.
  int ForwardToPropertyServer(PropServerTabs& servers) override;
  bool CanDelete() const override { return true; }

  // --- IProbeHitProvider: never hit.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

 private:
  ITraceCharacteristicsDataSource* m_pSource;
};
