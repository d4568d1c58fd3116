#pragma once
// The curves of one sub-view of a plot, as the curve mediator and the drawings reach them: the
// sub-view's id and its controller in a view, interactive drags, camera-changed notices,
// host-command synchronisation, the plot-area test, and probing and snapping among its curves.
#include <list>
#include <memory>

#include "plot/IPlotCoordinate.h"
#include "plot/IPlotSnapEngine.h"
#include "plot/IProbeHitProvider.h"
#include "plot/PlotApi.h"

class CurveProbe;
class ICurveDrawing;
class IDraw3DDevice;
class IMarkerDataSource;
class IPlotRefreshContext;
class IPlotSubViewRenderController;
class IVelmarCommand;

// The membership, probe and snap operations have neutral answers for groups that keep no curve
// drawings of their own.
class PLOT_API ICurveGroup : public IPlotCoordinate,
                             public IProbeHitProvider,
                             public IPlotSnapEngine {
 public:
  ~ICurveGroup() override;

  // --- Probing and snapping at a screen point (pixels, y down) among the group's curves: a
  // group without curve geometry finds nothing (no hit, an empty snap record).
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;
  CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) override;
  CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context) override;

  virtual long GetSubViewID() const = 0;
  // The group's sub-view controller in that view; null when the view has none.
  virtual IPlotSubViewRenderController* GetSubViewRenderController(
      const IPlotRefreshContext& view) const = 0;
  virtual void BeginInteractiveDrag(const IPlotRefreshContext& view) = 0;
  virtual void EndInteractiveDrag(const IPlotRefreshContext& view) = 0;
  virtual void OnCameraChanged(const IPlotRefreshContext& view, long argument) = 0;
  // True when the command changed the group.
  virtual bool Synchronize(IVelmarCommand* command) = 0;
  // The group's share of the mediator's count.
  virtual int GetNumCurves() const = 0;
  // Sets up a new controller of the group's sub-view that no saved camera applied to.
  virtual void InitializeSubViewController(IPlotSubViewRenderController& controller) = 0;
  // The current camera window of the sub-view in that view; 0, 1, 0, 1 without a controller.
  virtual void GetViewWindow(float& x0, float& x1, float& y0, float& y1,
                             const IPlotRefreshContext& view) const = 0;
  // False when the group is not shown in the view, else whether the device point lies in the
  // group's plot area.
  virtual bool IsPointInGroup(int x, int y, const IPlotRefreshContext& view,
                              const IDraw3DDevice* device) const = 0;

  // The group's curve probe; null for a group without one.
  virtual const CurveProbe* GetCurveProbe() const { return nullptr; }
  virtual CurveProbe* GetCurveProbeForEdit() { return nullptr; }
  // The display-type part of a host command; true when the group changed.
  virtual bool UpdateForDisplayType(IVelmarCommand* /*command*/) { return false; }
  // Membership: adding a drawing that is already a member replaces its entry.
  virtual void AddCurve(ICurveDrawing* /*curve*/) {}
  virtual void RemoveCurve(ICurveDrawing* /*curve*/) {}
  virtual void AddCurveToData(ICurveDrawing* /*curve*/) {}
  // Brings aggregates and built curves up to date when either is stale.
  virtual void EnsureValid(int /*rebuildOption*/) {}
  // The member drawings in drawing-id order (the list is emptied first); their number.
  virtual int GetCurveDrawings(std::list<const ICurveDrawing*>& out) const {
    out.clear();
    return 0;
  }
  virtual int GetCurveDrawingsForEdit(std::list<ICurveDrawing*>& out) {
    out.clear();
    return 0;
  }
  // Null when no member has that drawing id, or that data-source id.
  virtual ICurveDrawing* GetCurveDrawing(long /*drawingID*/) const { return nullptr; }
  virtual ICurveDrawing* GetCurveDrawingForSource(long /*sourceID*/) const { return nullptr; }
  // Whether the member's data suit its axes.
  virtual bool IsCurveValid(const ICurveDrawing& /*curve*/) const { return false; }
  // Whether a marker may be shown on this group's curves.
  virtual bool IsMarkerValid(const IMarkerDataSource& /*marker*/) const { return false; }
  // The fit-all camera the group lays out for its sub-view at every synchronisation, in the
  // sub-view's normalised coordinates; false when the sub-view's camera keeps its own.
  virtual bool GetFitAllWindow(float& /*x0*/, float& /*x1*/, float& /*y0*/, float& /*y1*/) const {
    return false;
  }
  // The window that shows the whole data: 0, 1, 0, 1.
  virtual void GetDefaultViewWindow(double& x0, double& x1, double& y0, double& y1) const {
    x0 = 0.0;
    x1 = 1.0;
    y0 = 0.0;
    y1 = 1.0;
  }
  // Rebuilds the curves whose reduced points depend on the view's camera (after a zoom or
  // pan); with a flag, only when it is set.
  virtual void RefreshCurvesForView(const IPlotRefreshContext& /*view*/) {}
  virtual void RefreshCurvesForView(const IPlotRefreshContext& /*view*/, const bool* /*changed*/) {}
  // The view laid its sub-views out: curves reduced on pixel columns are reduced again when the
  // columns the view now draws differ from those they were reduced on.
  virtual void OnViewLayoutChanged(const IPlotRefreshContext& /*view*/) {}
  // Builds the curves the group left for a layout that did not come, on the columns known.
  virtual void BuildCurvesLeftForLayout() {}
  // Drops the visual Y scaling of every curve and rebuilds the curves it affected.
  virtual void ResetVisualScaling() {}
};
