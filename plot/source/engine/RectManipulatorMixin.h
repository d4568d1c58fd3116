#pragma once
// The manipulator shared by notes, legends and tables: a new rectangle from the moving or
// resizing state goes into a copy of the drawing's overlay layout attribute for the view, which
// replaces the view's attribute, and a listener hears that the size changed. The drawing says
// where its rectangle and attribute are through the hooks.
#include <memory>

#include "plot/PlotApi.h"
#include "probes/IRectDrawingManipulator.h"

class BasePlotDrawing;
class IDraw3DDevice;
class IPlotRefreshContext;
class OverlayLayoutAttribute;

class PLOT_API RectManipulatorMixin : public IRectDrawingManipulator {
 public:
  class PLOT_API IRectManipulatorSizeChangedListener {
   public:
    virtual ~IRectManipulatorSizeChangedListener() = default;
    virtual void OnSizeChanged(IDraw3DDevice* device, RectManipulatorMixin* manipulator,
                               IPlotRefreshContext* context) = 0;
  };

  RectManipulatorMixin(BasePlotDrawing* drawing, IRectManipulatorSizeChangedListener* listener)
      : m_pDrawing(drawing), m_pListener(listener) {}
  ~RectManipulatorMixin() override;

  void GetRect(RECT& out, RectPositionConstraints& position, RectSizeConstraints& size,
               IDraw3DDevice* device, IPlotRefreshContext* context) override = 0;
  // Stores the rectangle in a copy of the attribute in effect; "ModifyPosition" and "ModifySize"
  // stay set once set. The listener runs after every call, moves included.
  void SetRect(IPlotRefreshContext* context, IDraw3DDevice* device, const RECT& rect,
               bool positionChanged, bool sizeChanged) override;
  // The overlay layout attribute now in effect for the drawing in the context's view, or null.
  virtual const OverlayLayoutAttribute* GetCurrentOverlayLayoutAttribute(
      IPlotRefreshContext* context, BasePlotDrawing* drawing) = 0;
  // Takes the new attribute and stores it for the drawing in the context's view.
  virtual void StoreOverlayLayoutAttribute(std::unique_ptr<OverlayLayoutAttribute> attribute,
                                           IPlotRefreshContext* context,
                                           BasePlotDrawing* drawing) = 0;

  BasePlotDrawing* GetManipulatedDrawing() const { return m_pDrawing; }
  void SetSizeChangedListener(IRectManipulatorSizeChangedListener* listener) {
    m_pListener = listener;
  }

 private:
  BasePlotDrawing* m_pDrawing;
  IRectManipulatorSizeChangedListener* m_pListener;
};
