#pragma once
// The plot kind's curve mediator as its display-type manager and the views reach it: camera
// blocks, curve-data and host-command synchronisation, the curve drawings of its curve groups,
// interactive drags and camera requests over the sub-views, and probing and snapping on its
// curves (the curve drawings hand the views their mediator for both).
#include <list>

#include "kxcore/units/Units.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class ICurveDrawing;
class IPlotDataSource;
class IPlotRefreshContext;
class IPlotSubViewRenderController;
class IProgressMonitor;
class IVelmarCommand;
namespace io {
class CBlock;
}

// A camera request to a set of sub-views (zoom, pan, fit, a camera from a draw function).
struct CameraSettingsRequest {
  float x0 = 0.0f, x1 = 1.0f, y0 = 0.0f, y1 = 1.0f, z0 = 0.0f, z1 = 1.0f;
  std::list<IPlotSubViewRenderController*> controllers;
  const IPlotRefreshContext* viewContext = nullptr;
  // When set the curve groups are not told that their camera changed.
  bool noNotice = false;
  // Passed on with the camera-changed notice.
  long noticeArgument = 0;
  // Axes that are not applied keep their current limits.
  bool keepUnselectedAxes = false;
  bool applyX = false;
  bool applyY = false;
  bool applyZ = false;
};

// Every mediator probes and snaps (IProbeHitProvider, IPlotSnapEngine); the engine's base asks
// its curve groups in turn.
class PLOT_API ICurveMediator : public IProbeHitProvider, public IPlotSnapEngine {
 public:
  ~ICurveMediator() override;
  // Block "CurveMed": the cameras of every sub-view of every view.
  virtual bool ReadCameraBlock(io::CBlock& block) = 0;
  virtual bool WriteCameraBlock(io::CBlock& block) const = 0;
  virtual void SynchronizeCurveData(IProgressMonitor* monitor) = 0;
  // After a host command (null: refresh the legend).
  virtual bool Synchronize(IVelmarCommand* command) = 0;
  // The host-command hook run before the drawings are told about a command.
  virtual bool SynchronizeForCommand(IVelmarCommand* command) = 0;
  virtual bool IsCurveValid(const ICurveDrawing& curve) const = 0;
  // A marker or other item that refers to a curve of this plot.
  virtual bool IsItemValid(const IPlotDataSource& item) const = 0;
  virtual Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const = 0;
  virtual int GetNumManagedCurves() const = 0;
  virtual void AddCurveDrawing(ICurveDrawing& curve) = 0;
  virtual void RemoveCurveDrawing(ICurveDrawing& curve) = 0;
  // Adds the curve to its group's data only (no legend change).
  virtual void UpdateCurveDrawing(ICurveDrawing& curve) = 0;
  virtual bool IsInInteractiveDrag(const IPlotSubViewRenderController& svrc,
                                   const IPlotRefreshContext& viewCtxt) const = 0;
  virtual void BeginInteractiveDrag(IPlotSubViewRenderController& svrc,
                                    const IPlotRefreshContext& viewCtxt) = 0;
  virtual void EndInteractiveDrag(IPlotSubViewRenderController& svrc,
                                  const IPlotRefreshContext& viewCtxt) = 0;
  virtual bool GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0,
                                        float& z1, const IPlotSubViewRenderController& svrc,
                                        const IPlotRefreshContext& viewCtxt) const = 0;
  virtual void FitAllSubViews(const IPlotRefreshContext& viewCtxt) = 0;
  virtual void SetCameraSettings(const CameraSettingsRequest& request) = 0;
};
