#pragma once
// The render controller of a polar chart's graph sub-view in one view: one camera on the -1..1
// chart, shown square (the shorter range widened to the longer), drawn into the square viewport
// of the chart's laid-out rectangle. The camera travels with saved plots as "PolCam".
#include "plot/BasePlotSubViewController.h"
#include "plot/PlotApi.h"

class IPlotRefreshContext;
class PlotAttributeServer;

class PLOT_API PolarPlotSubViewController : public BasePlotSubViewController {
 public:
  PolarPlotSubViewController(IPlotRefreshContext* view, long subViewID,
                             PlotAttributeServer* attrServer);
  ~PolarPlotSubViewController() override;

  long GetControllerViewID() const override;
  // A PolarPlotSubViewContext for the sub-view's laid-out rectangle and the current camera;
  // null without a draw function or a layout.
  IVelContext* SetupDrawFun(IDraw3DDevice* device) override;
  // The stored limits; near 0, far 1.
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override;
  // The stored limits made square about their centres; near 0, far 1.
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override;
  bool GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const override;
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return true; }
  bool IsInteractionEnabled() const override { return true; }
  void WriteCamera(io::CBlock_func& cam) const override;
  // A damaged block (limits not finite or not increasing) keeps the limits as they were; each
  // value is read at its place, a damaged one said (see ReadCameraReal).
  void ReadCamera(io::CBlock_func& cam) override;
  // Stores the limits; with the flag they end at the fit-all -1..1.
  void SetFitAllCameraSettings(float x0, float x1, float y0, float y1, bool fitAll) override;
  // Zoom: each pair widened to the smallest range single precision shows, then stored.
  void SetCurrentCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                bool honourZoomFlags) override;
  void ResetToFitAll() override;
  IPlotView* GetView() const override;

 private:
  // The whole chart.
  static constexpr Camera kChartCamera{-1.0f, 1.0f, -1.0f, 1.0f};

  bool m_bInInteractiveDrag = false;
  int m_interactiveDragRefCount = 0;
  IPlotRefreshContext* m_pView;
  bool m_bFlag = false;
  float m_spare[2] = {0.0f, 0.0f};
  Camera m_limits = kChartCamera;
};
