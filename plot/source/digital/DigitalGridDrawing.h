#pragma once
// Draws the grid shared by the rows of a digital waveform plot, in the opaque pass only, in the
// view's logical space: vertical lines at the major ticks of the shared X axis, from the top of
// the top row down to the top of the X axis, and a border around that area. Horizontal lines,
// minor lines and the Y settings of the grid have no effect. Never hit by a probe.
#include <memory>

#include "engine/BaseStageDrawing.h"
#include "plot/IPlotProbeHit.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class DigitalGridDataSource;
class IPlotRefreshContext;

class PLOT_API DigitalGridDrawing : public BaseStageDrawing, public IProbeHitProvider {
 public:
  static constexpr float kGridBaseDepth = 10.0f;
  static constexpr float kLineDepth = kGridBaseDepth + 1.0f;
  static constexpr float kBorderDepth = kGridBaseDepth + 2.0f;

  DigitalGridDrawing(long drawingID, DigitalGridDataSource* source, IPlotDoc* doc);
  ~DigitalGridDrawing() override;

  AString GetName() const override { return L"DigitalGridDrawing"; }
  AString GetTypeName() const override { return L"DigitalGridDrawing"; }
  using BasePlotDrawing::GetSubViewController;
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext*) const override {
    return nullptr;
  }
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  IProbeHitProvider* GetProbeHitProvider() override { return this; }

  // --- IProbeHitProvider: the grid is neither hovered nor selected.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int, int, CScreen3DDevice*,
                                                IPlotRefreshContext&) override {
    return nullptr;
  }

  // The logical area the grid covers in the view (top-down): from the top row's grid rectangle
  // down to the top of the X axis; false when a part of it is missing.
  bool GetGridArea(RECT& area, const IPlotRefreshContext& view) const;

 private:
  DigitalGridDataSource* m_pGridSource;
};
