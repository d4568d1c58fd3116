#pragma once
// The drawing context of one drawing pass of a sub-view: a viewport, an orthographic projection
// of the sub-view's camera limits and an identity model-view on the device's draw function.
// A logical clip rectangle narrows the viewport and the limits together; a sub-view that the
// clip misses, or an empty one, is placed off the device so that nothing is drawn.
#include <memory>

#include "kxscene/camera/VKIModelViewContext.h"
#include "kxscene/camera/VKIOrthoTransformationContext.h"
#include "kxscene/camera/VKIViewportContext.h"
#include "kxscene/view/IVelContext.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IDraw3DDevice;

class PLOT_API PlotSubViewContext : public IVelContext {
 public:
  static constexpr double kNear = -100.0;
  static constexpr double kFar = -0.0;

  // No contexts until Initialize.
  PlotSubViewContext();
  // Pixel projection (0..width, 0..height) over the whole device.
  PlotSubViewContext(IDraw3DDevice* device, const RECT* clip);
  // The sub-view's layout rectangle (logical, 0..10000) showing x0..x1, y0..y1.
  PlotSubViewContext(IDraw3DDevice* device, const RECT& layout, double x0, double x1, double y0,
                     double y1, const RECT* clip);
  // The whole logical space showing x0..x1, y0..y1.
  PlotSubViewContext(IDraw3DDevice* device, double x0, double x1, double y0, double y1,
                     const RECT* clip);
  ~PlotSubViewContext() override;

  // The whole logical space showing itself (0..10000 both ways): where a drawing places what it
  // draws by the layout's logical rectangles.
  static PlotSubViewContext LogicalSpace(IDraw3DDevice* device, const RECT* clip);

  // Viewport and projection exactly as given, on a context made without any.
  void Initialize(IDraw3DDevice* device, const RECT& deviceRect, double x0, double x1, double y0,
                  double y1, double nearVal, double farVal);

 private:
  void Setup(IDraw3DDevice* device, const RECT& logicalViewport, double x0, double x1, double y0,
             double y1, const RECT* clip);
  void Make(IDraw3DDevice* device, const RECT& deviceRect, double x0, double x1, double y0,
            double y1, double nearVal, double farVal);

  std::unique_ptr<VKIModelViewContext> m_modelView;
  std::unique_ptr<VKIViewportContext> m_viewport;
  std::unique_ptr<VKIOrthoTransformationContext> m_projection;
};
