#pragma once
// What a drawing is given of the view it is drawn in: the coordinate mapping, the view's id,
// its screen device and attribute server, and which drawings it shows. Every plot view
// implements it.
#include "kxscene/view/IView3DContext.h"
#include "plot/ICoordinateMapper.h"
#include "plot/IViewIdentifier.h"
#include "plot/PlotApi.h"

class CScreen3DDevice;
class IDrawing3D;
class PlotAttributeServer;

class PLOT_API IPlotRefreshContext : public ICoordinateMapper,
                                     public virtual IViewIdentifier,
                                     public virtual IView3DContext {
 public:
  // The view's screen device; null (reported) when the view has none.
  virtual CScreen3DDevice* GetScreenDevice() const = 0;
  // The per-view attribute server.
  virtual PlotAttributeServer* GetViewAttrServer() const = 0;
  // False for null; otherwise whether the view shows the drawing.
  virtual bool IsDrawingVisibleInView(const IDrawing3D* drawing) const = 0;
};
