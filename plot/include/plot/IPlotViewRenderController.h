#pragma once
// Camera changes a plot view passes to its plot's curve mediator, with the view's own repaint
// and relayout afterwards.
#include <list>

#include "kxscene/view/IViewRenderController.h"
#include "plot/PlotApi.h"

class ISubViewRenderController;

class PLOT_API IPlotViewRenderController : public virtual IViewRenderController {
 public:
  virtual void SetCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                 const std::list<ISubViewRenderController*>& svrcs, bool repaint,
                                 bool relayout, int passedOn, bool applyX, bool applyY,
                                 bool applyZ) = 0;
  virtual void SetSubViewCameraSettings(float x0, float x1, float y0, float y1, float z0, float z1,
                                        ISubViewRenderController* svrc, bool repaint, bool relayout,
                                        int passedOn, bool applyX, bool applyY, bool applyZ) = 0;
};
