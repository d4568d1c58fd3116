#pragma once
// The sample kind's one curve group: one sub-view, whose controller in a view the display-type
// manager holds, and the probe its curves register with. It counts drags and camera notices so
// tests can see what the mediator did, and gives the screen y of the value 0 of its last build.
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "plot/ICurveGroup.h"
#include "win32/WinTypes.h"

class CurveBuilder;
class CurveProbe;
class ICurveDrawing;
class IProgressMonitor;
class IViewSubViewProvider;

class SampleCurveGroup : public ICurveGroup {
 public:
  // Without a provider the group answers the controllers it is given with SetController.
  SampleCurveGroup(long subViewID, IViewSubViewProvider* provider);
  ~SampleCurveGroup() override;

  long GetSubViewID() const override { return m_subViewID; }
  IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext& view) const override;
  void BeginInteractiveDrag(const IPlotRefreshContext& view) override;
  void EndInteractiveDrag(const IPlotRefreshContext& view) override;
  void OnCameraChanged(const IPlotRefreshContext& view, long argument) override;
  bool Synchronize(IVelmarCommand*) override { return m_reportsChange; }
  int GetNumCurves() const override { return m_numCurves; }
  // A new controller shows the group's whole data: 0 .. 1 each way.
  void InitializeSubViewController(IPlotSubViewRenderController& controller) override;
  void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                     const IPlotRefreshContext& view) const override;
  // Within the sub-view's place in the view.
  bool IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                      const IDraw3DDevice* device) const override;
  const CurveProbe* GetCurveProbe() const override { return m_probe.get(); }
  CurveProbe* GetCurveProbeForEdit() override { return m_probe.get(); }
  // Where the value 0 lies in the joint y range the curves were normalised to.
  bool GetScreenYOfZero(double& y, long) const override {
    y = m_yOfZero;
    return true;
  }

  // Configures the builder for the curves (linear axes normalised to their joint data range,
  // data reduction over the sub-view's cameras when the manager supports it) and builds each
  // curve into its drawing. The number of curves built.
  int BuildCurves(const std::list<ICurveDrawing*>& curves, bool supportsReduction,
                  IProgressMonitor* monitor);
  CurveBuilder& GetBuilder() { return *m_builder; }
  // Data values to the 0 .. 1 range of the last build; false before any curve was built.
  bool Normalize(double x, double y, double& nx, double& ny) const;
  // The sub-view's place in every view, in logical units.
  static constexpr RECT kLayoutRect{1000, 1000, 9000, 9000};

  void SetController(long viewID, IPlotSubViewRenderController* controller) {
    m_controllers[viewID] = controller;
  }

  bool m_reportsChange = false;
  int m_numCurves = 0;
  int m_initialized = 0;
  std::vector<long> m_dragsBegun;  // view ids
  std::vector<long> m_dragsEnded;
  std::vector<std::pair<long, long>> m_cameraNotices;  // (view id, argument)

 private:
  long m_subViewID;
  IViewSubViewProvider* m_provider;
  std::map<long, IPlotSubViewRenderController*> m_controllers;
  std::unique_ptr<CurveBuilder> m_builder;
  std::unique_ptr<CurveProbe> m_probe;
  double m_yOfZero = 0.0;
  bool m_normalized = false;
  double m_xMin = 0.0, m_xMax = 1.0, m_yMin = 0.0, m_yMax = 1.0;
};
