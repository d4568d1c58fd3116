#pragma once
// A zoomable area of a view with its own viewport and camera. The view asks it for a drawing
// context for every drawing drawn under it.
#include "kxscene/view/IInterfaceQueriable.h"

class CRect;
class IDraw3DDevice;
class IVelContext;

class ISubViewRenderController : public IInterfaceQueriable {
 public:
  virtual long GetControllerViewID() const = 0;
  virtual long GetSubViewID() const = 0;
  // An owned context for one drawing call, or null when nothing can be drawn.
  virtual IVelContext* SetupDrawFun(IDraw3DDevice* device) = 0;
  virtual void GetFitAllCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                       float& z1) const = 0;
  virtual void GetCurrentCameraSettings(float& x0, float& x1, float& y0, float& y1, float& z0,
                                        float& z1) const = 0;
  // The sub-view's viewport in bottom-up device pixels; false when it has none.
  virtual bool GetViewportOfSubView(CRect& out, IDraw3DDevice* device) const = 0;
  virtual bool MaintainProjectionAspectRatioWhileInteracting() const = 0;
  // Whether interactive zoom and pan act on this sub-view.
  virtual bool IsInteractionEnabled() const = 0;
};
