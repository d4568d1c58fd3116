#pragma once
// Maps between the logical plot space of a view (0 .. 10000 across and down its drawing area),
// screen pixels (top-down) and device pixels (bottom-up). The device is the one being drawn on;
// its extent is its own pixel size when it reports one, else the view window's client area.
// Scalings multiply in integers first, divide in double precision and truncate toward zero.
#include "mfc/core/CPoint.h"
#include "mfc/core/CRect.h"
#include "plot/PlotApi.h"

class IDraw3DDevice;

class PLOT_API ICoordinateMapper {
 public:
  virtual ~ICoordinateMapper() = default;

  virtual CRect GetViewClientRect() const = 0;

  // Logical units to screen pixels; nothing changes on a device smaller than 2 pixels each way
  // (a rectangle maps whenever both extents are non-zero).
  virtual void LogicalToScreen(const IDraw3DDevice* dev, int& x, int& y) const = 0;
  virtual void LogicalToScreenPoint(const IDraw3DDevice* dev, CPoint& point) const = 0;
  virtual void LogicalToScreenRect(const IDraw3DDevice* dev, CRect& rect) const = 0;
  // One coordinate, or a length along that direction.
  virtual void LogicalToScreenX(const IDraw3DDevice* dev, int& x) const = 0;
  virtual void LogicalToScreenY(const IDraw3DDevice* dev, int& y) const = 0;

  virtual void ScreenToLogical(const IDraw3DDevice* dev, int& x, int& y) const = 0;
  virtual void ScreenToLogicalPoint(const IDraw3DDevice* dev, CPoint& point) const = 0;
  virtual void ScreenToLogicalRect(const IDraw3DDevice* dev, CRect& rect) const = 0;
  virtual void ScreenToLogicalX(const IDraw3DDevice* dev, int& x) const = 0;
  virtual void ScreenToLogicalY(const IDraw3DDevice* dev, int& y) const = 0;

  // Screen pixels to bottom-up device pixels: y flips, x stays.
  virtual void ScreenToDevice(const IDraw3DDevice* dev, int& x, int& y) const = 0;
  virtual void ScreenToDeviceRect(const IDraw3DDevice* dev, CRect& rect) const = 0;
  virtual void ScreenToDeviceX(const IDraw3DDevice* dev, int& x) const = 0;
  virtual void ScreenToDeviceY(const IDraw3DDevice* dev, int& y) const = 0;

  // And back.
  virtual void DeviceToScreen(const IDraw3DDevice* dev, int& x, int& y) const = 0;
  virtual void DeviceToScreenRect(const IDraw3DDevice* dev, CRect& rect) const = 0;
  virtual void DeviceToScreenX(const IDraw3DDevice* dev, int& x) const = 0;
  virtual void DeviceToScreenY(const IDraw3DDevice* dev, int& y) const = 0;
};
