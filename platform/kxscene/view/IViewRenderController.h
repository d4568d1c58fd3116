/*
 * Declares, as a pure interface, how cameras are read and set, for one sub-view or a list of them,
 * and how an interactive drag is bracketed by a begin and an end call.
 */
#pragma once
// What a view's interactive zoom, pan and fit-all ask of the code that owns its cameras.
#include <list>

class ISubViewRenderController;
class vgl_DrawFun;

class IViewRenderController {
 public:
  virtual ~IViewRenderController() = default;
  virtual bool IsInInteractiveDrag(const ISubViewRenderController* svrc) const = 0;
  virtual void FitAllSubViews() = 0;
  // The flags choose the axes to change, so a zoom band that is too thin on one axis can leave
  // that axis's camera alone.
  virtual void SetCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                         const std::list<ISubViewRenderController*>& svrcs, bool applyX,
                         bool applyY, bool applyZ) = 0;
  virtual void SetCameraFromDrawFun(vgl_DrawFun* df, bool noNotice,
                                    ISubViewRenderController* svrc) = 0;
  virtual void SetSubViewCamera(float x0, float x1, float y0, float y1, float z0, float z1,
                                ISubViewRenderController* svrc, bool applyX, bool applyY,
                                bool applyZ) = 0;
  // Pairs with EndInteractiveDrag for the same sub-view; a cancelled pan puts its start camera
  // back before the end call.
  virtual void BeginInteractiveDrag(ISubViewRenderController* svrc) = 0;
  virtual void EndInteractiveDrag(ISubViewRenderController* svrc) = 0;
  virtual void GetInteractiveDragCamera(float& x0, float& x1, float& y0, float& y1, float& z0,
                                        float& z1, const ISubViewRenderController* svrc) = 0;
};
