#pragma once
// The curves of one sub-view of a plot, as the curve mediator and the drawings reach them: the
// sub-view's id and its controller in a view, interactive drags, camera-changed notices,
// host-command synchronisation and the plot-area test.
#include "plot/IPlotCoordinate.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;
class IPlotRefreshContext;
class IPlotSubViewRenderController;
class IVelmarCommand;

// Not yet: the probe and snap faces (and the group's curve probe) come with probing; until
// then a group answers only the operations below.
class PLOT_API ICurveGroup : public IPlotCoordinate {
 public:
  ~ICurveGroup() override;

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
};
