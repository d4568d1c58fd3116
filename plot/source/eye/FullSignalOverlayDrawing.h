#pragma once
// Draws over the full waveforms of a transient eye plot: a stipple over the stretch before the
// eye's first unit interval, a separator where each unit interval (period on the front panel)
// begins, and the eye mask repeated in each of them, while the window holds few enough.
#include "engine/BaseStageDrawing.h"
#include "plot/PlotApi.h"

class EyeDiagramEyeCurveGroup;
class FullSignalOverlayDataSource;
class ICartesianCurveGroup;

class PLOT_API FullSignalOverlayDrawing : public BaseStageDrawing {
 public:
  static constexpr float kOverlayDepth = 35.0f;
  static constexpr int kStippleBitmap = 999;

  FullSignalOverlayDrawing(long drawingID, FullSignalOverlayDataSource* source, IPlotDoc* doc);
  ~FullSignalOverlayDrawing() override;

  AString GetName() const override { return L"FullSignalOverlayDrawing"; }
  AString GetTypeName() const override { return L"Overlay drawing of Mask, UI Boundaries etc"; }
  using BasePlotDrawing::GetSubViewController;
  // The full-signal group's controller.
  ISubViewRenderController* GetSubViewController(IPlotRefreshContext* context) const override;
  void SetNeedsRebuild() override {}
  using BasePlotDrawing::Draw;
  // Nothing in the opaque pass.
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  bool DrawOverlay(IDraw3DDevice*, IPlotRefreshContext*) override { return true; }
  IProbeHitProvider* GetProbeHitProvider() override { return nullptr; }

  // The unit interval and the first fold's start shared by every curve of the source; false
  // when there is no curve, one has no eye data, or two differ.
  bool GetCommonTiming(double& unitInterval, double& t0) const;

 private:
  EyeDiagramEyeCurveGroup* GetEyeGroup() const;
  ICartesianCurveGroup* GetFullSignalGroup() const;

  FullSignalOverlayDataSource* m_pSource;
};
