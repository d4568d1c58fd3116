#pragma once
// A sub-view's render controller as the plot code drives it: the camera exchange with saved
// plots, the fit-all and current cameras set by zoom, pan and the curve groups, and the clip area.
#include "kxscene/view/ISubViewRenderController.h"
#include "plot/PlotApi.h"

class IPlotView;
struct RECT;
namespace io {
class CBlock_func;
}

class PLOT_API IPlotSubViewRenderController : public ISubViewRenderController {
 public:
  // Appends the controller's "XYCam" item to the given item; reading an item without one
  // changes nothing.
  virtual void WriteCamera(io::CBlock_func& cam) const = 0;
  virtual void ReadCamera(io::CBlock_func& cam) = 0;
  virtual void SetFitAllCameraSettings(float x0, float x1, float y0, float y1,
                                       bool resetCurrent) = 0;
  // With honourZoomFlags an axis whose zoom is disabled keeps its current limits.
  virtual void SetCurrentCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                        bool honourZoomFlags) = 0;
  virtual void ResetToFitAll() = 0;
  // The plot view that owns the controller.
  virtual IPlotView* GetView() const = 0;
  // Whether the sub-view has been laid out, so that it has a viewport to tell.
  virtual bool HasLayout() const { return true; }
  // The area drawing is clipped to; false (and an empty rectangle) when it is not clipped.
  virtual bool GetClipRect(RECT& out) const = 0;
  // The window against which the density of major ticks is limited; false when the controller
  // keeps none.
  virtual bool GetReferenceWindow(float& /*x0*/, float& /*x1*/, float& /*y0*/, float& /*y1*/,
                                  float& /*z0*/, float& /*z1*/) const {
    return false;
  }
};
