#pragma once
// The layout test context with the mappings that overlays (notes, markers, tables) use to turn
// their boxes and points back into screen pixels and logical units.
#include "LayoutViewContext.h"

class OverlayViewContext : public LayoutViewContext {
 public:
  using LayoutViewContext::LayoutViewContext;
  // Flipping y is its own inverse.
  void DeviceToScreenY(const IDraw3DDevice* d, int& y) const override { ScreenToDeviceY(d, y); }
  void DeviceToScreen(const IDraw3DDevice* d, int&, int& y) const override {
    ScreenToDeviceY(d, y);
  }
  void DeviceToScreenRect(const IDraw3DDevice* d, CRect& r) const override {
    ScreenToDeviceRect(d, r);
  }
  void ScreenToLogicalRect(const IDraw3DDevice* d, CRect& r) const override {
    int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    ScreenToLogical(d, l, t);
    ScreenToLogical(d, rt, b);
    r = CRect(l, t, rt, b);
  }
};
