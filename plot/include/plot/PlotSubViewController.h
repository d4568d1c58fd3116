#pragma once
// The render controller of one sub-view in one view: its viewport from the sub-view's layout
// rectangle, its fit-all and current cameras in normalised curve coordinates, and a drawing
// context per drawing pass. Zooms narrower than single precision can show are widened; the
// cameras travel with saved plots as "XYCam".
#include "plot/BasePlotSubViewController.h"
#include "plot/PlotApi.h"

class ICurveGroup;
class PlotAttributeServer;

class PLOT_API PlotSubViewController : public BasePlotSubViewController {
 public:
  // The "Plot" debug channel on which restricted zooms are logged.
  static constexpr int kPlotDebugChannel = 0;

  PlotSubViewController(long subViewID, PlotAttributeServer* attrServer, ICurveGroup* curveGroup,
                        IPlotView* view, bool maintainAspectRatio);
  ~PlotSubViewController() override;

  long GetControllerViewID() const override;
  IVelContext* SetupDrawFun(IDraw3DDevice* device) override;
  // The depth pair: the smallest positive float, and z1 left as the caller set it.
  void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                               float& z1) const override;
  // The depth pair is 0, 1.
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                float& z1) const override;
  bool GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const override;
  bool MaintainProjectionAspectRatioWhileInteracting() const override {
    return m_bMaintainAspectRatio;
  }
  bool IsInteractionEnabled() const override { return m_bGeneralFlag; }
  void WriteCamera(io::CBlock_func& cam) const override;
  void ReadCamera(io::CBlock_func& cam) override;
  void SetFitAllCameraSettings(float x0, float x1, float y0, float y1, bool resetCurrent) override;
  void SetCurrentCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                bool honourZoomFlags) override;
  void ResetToFitAll() override;
  // Widens the pairs asked for to the smallest range single precision shows, logging each
  // widening on the "Plot" channel; false (logged) when the limits cannot be shown.
  static bool PrepareZoom(float& x0, float& x1, float& y0, float& y1, bool applyX, bool applyY);
  IPlotView* GetView() const override { return m_pView; }

  void SetGeneralFlag(bool flag) { m_bGeneralFlag = flag; }
  void SetXZoomEnabled(bool enabled) { m_bXZoomEnabled = enabled; }
  void SetYZoomEnabled(bool enabled) { m_bYZoomEnabled = enabled; }
  bool IsXZoomEnabled() const { return m_bXZoomEnabled; }
  bool IsYZoomEnabled() const { return m_bYZoomEnabled; }
  ICurveGroup* GetCurveGroup() const { return m_pCurveGroup; }

 private:
  bool m_bMaintainAspectRatio;
  ICurveGroup* m_pCurveGroup;
  IPlotView* m_pView;
  bool m_bGeneralFlag = true;
  bool m_bXZoomEnabled = true;
  bool m_bYZoomEnabled = true;
  float m_reserved[2] = {0.0f, 0.0f};
  Camera m_fitAll;
  Camera m_current;
};
