/*
 * Converts coordinates between logical, screen and device space from nothing but the width and
 * height fixed at construction; the device argument is handed on but never read. The point and
 * rectangle forms go through the per-axis methods, so the scale is written once for each axis and
 * direction. Going to device space is a vertical flip that leaves x alone.
 */
#pragma once
// A view of a given pixel size for layout tests: logical units (0..10000) map linearly onto the
// client area, device pixels run bottom-up, and the view keeps its own attribute server and
// screen device.
#include <memory>

#include "kxscene/device/CScreen3DDevice.h"
#include "plot/PlotAttributeServer.h"
#include "support/samplekind/SampleViewContext.h"

class LayoutViewContext : public SampleViewContext {
 public:
  LayoutViewContext(long viewID, PlotAttributeManager& manager, int width, int height)
      : SampleViewContext(viewID),
        m_width(width),
        m_height(height),
        m_server(std::make_unique<PlotAttributeServer>(&manager, viewID)),
        m_device(std::make_unique<CScreen3DDevice>(width, height)) {}

  CScreen3DDevice* GetScreenDevice() const override { return m_device.get(); }
  PlotAttributeServer* GetViewAttrServer() const override { return m_server.get(); }
  CRect GetViewClientRect() const override { return CRect(0, 0, m_width, m_height); }

  // The product is taken before the integer division, since x / 10000 first would give 0 for
  // nearly the whole range. Results truncate: at width 300, logical 50 becomes pixel 1, and
  // ScreenToLogicalX turns that into 33, so a round trip need not return its input.
  void LogicalToScreenX(const IDraw3DDevice*, int& x) const override { x = x * m_width / 10000; }
  void LogicalToScreenY(const IDraw3DDevice*, int& y) const override { y = y * m_height / 10000; }
  // Divides by the pixel width, so the view must not be built with a width of 0; the same holds
  // for the height below.
  void ScreenToLogicalX(const IDraw3DDevice*, int& x) const override { x = x * 10000 / m_width; }
  void ScreenToLogicalY(const IDraw3DDevice*, int& y) const override { y = y * 10000 / m_height; }
  void LogicalToScreen(const IDraw3DDevice* d, int& x, int& y) const override {
    LogicalToScreenX(d, x);
    LogicalToScreenY(d, y);
  }
  void ScreenToLogical(const IDraw3DDevice* d, int& x, int& y) const override {
    ScreenToLogicalX(d, x);
    ScreenToLogicalY(d, y);
  }
  void LogicalToScreenPoint(const IDraw3DDevice* d, CPoint& p) const override {
    int x = p.x, y = p.y;
    LogicalToScreen(d, x, y);
    p = CPoint(x, y);
  }
  void ScreenToLogicalPoint(const IDraw3DDevice* d, CPoint& p) const override {
    int x = p.x, y = p.y;
    ScreenToLogical(d, x, y);
    p = CPoint(x, y);
  }
  void LogicalToScreenRect(const IDraw3DDevice* d, CRect& r) const override {
    int l = r.left, t = r.top, rt = r.right, b = r.bottom;
    LogicalToScreen(d, l, t);
    LogicalToScreen(d, rt, b);
    r = CRect(l, t, rt, b);
  }
  void ScreenToDeviceY(const IDraw3DDevice*, int& y) const override { y = m_height - y; }
  void ScreenToDevice(const IDraw3DDevice* d, int&, int& y) const override {
    ScreenToDeviceY(d, y);
  }
  void ScreenToDeviceRect(const IDraw3DDevice*, CRect& r) const override {
    // Top and bottom keep their roles through the flip, so a normal rectangle comes out with top
    // above bottom in value: at height 600, 100..200 becomes 500..400.
    r = CRect(r.left, m_height - r.top, r.right, m_height - r.bottom);
  }

 private:
  int m_width;
  int m_height;
  std::unique_ptr<PlotAttributeServer> m_server;
  std::unique_ptr<CScreen3DDevice> m_device;
};
