#pragma once
// Sub-view 1's controllers, one per view, each with a current camera the test sets and, when
// given one, a viewport as wide as the test says (on any device); a curve build computes its
// visible window, zoom ratio and pixel columns from them. A controller of another view or
// sub-view takes their ids in m_viewID and m_subViewID.
#include <list>
#include <map>
#include <vector>

#include "mfc/core/CRect.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IViewSubViewProvider.h"

class SampleCameraController : public IPlotSubViewRenderController {
 public:
  SampleCameraController(float x0, float x1, float y0, float y1, long viewportWidth = 0)
      : m_x0(x0), m_x1(x1), m_y0(y0), m_y1(y1), m_viewportWidth(viewportWidth) {}
  void* GetInterface(const std::type_info&) override { return nullptr; }
  long GetControllerViewID() const override { return m_viewID; }
  long GetSubViewID() const override { return m_subViewID; }
  IVelContext* SetupDrawFun(IDraw3DDevice*) override { return nullptr; }
  void GetFitAllCameraSettings(float&, float&, float&, float&, float&, float&) const override {}
  void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float&,
                                float&) const override {
    x0 = m_x0, x1 = m_x1, y0 = m_y0, y1 = m_y1;
  }
  bool GetViewportOfSubView(CRect& out, IDraw3DDevice*) const override {
    if (m_viewportWidth <= 0) return false;
    out = CRect(0, 0, m_viewportWidth, 100);
    return true;
  }
  bool MaintainProjectionAspectRatioWhileInteracting() const override { return false; }
  bool IsInteractionEnabled() const override { return true; }
  void WriteCamera(io::CBlock_func&) const override {}
  void ReadCamera(io::CBlock_func&) override {}
  void SetFitAllCameraSettings(float, float, float, float, bool) override {}
  void SetCurrentCameraSettings(float, float, float, float, float, float, bool) override {}
  void ResetToFitAll() override {}
  IPlotView* GetView() const override { return nullptr; }
  bool GetClipRect(RECT&) const override { return false; }

  float m_x0, m_x1, m_y0, m_y1;
  long m_viewportWidth;
  long m_viewID = 0;
  long m_subViewID = 1;
};

class SampleCameras : public IViewSubViewProvider {
 public:
  IPlotSubViewRenderController* GetOrCreateSubViewController(IPlotView&, long) override {
    return nullptr;
  }
  void GetSubViewControllersBySubView(std::map<long, IPlotSubViewRenderController*>& out,
                                      long subViewID) override {
    out.clear();
    if (subViewID != 1) return;
    long view = 0;
    for (SampleCameraController& c : m_controllers) out[++view] = &c;
  }
  void GetSubViewControllerList(std::list<IPlotSubViewRenderController*>&, long) const override {}
  void GetSubViewControllersOfView(std::map<long, IPlotSubViewRenderController*>&, long) override {}
  void GetSubViewControllersOfView(std::map<long, const IPlotSubViewRenderController*>&,
                                   long) const override {}

  std::vector<SampleCameraController> m_controllers;
};
