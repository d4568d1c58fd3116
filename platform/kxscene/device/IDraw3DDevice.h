#pragma once
// A surface a view draws on: the screen, a printer page, or a vector picture (the clipboard).
class vgl_DrawFun;
class CDC;

class IDraw3DDevice {
 public:
  enum EDeviceType {
    kScreenDevice = 0,
    kPrinterDevice = 1,
    // Vector output (pictures copied to the clipboard): no alpha blending, no drop shadows,
    // curves drawn in both passes.
    kVectorDevice = 4,
  };

  virtual ~IDraw3DDevice() = default;

  // The draw function every primitive goes to; null when the device cannot draw.
  virtual vgl_DrawFun* GetDrawFun() const = 0;
  virtual int GetDeviceType() const = 0;
  // The factor by which pixel sizes (line widths, symbols, margins) grow on this device:
  // 1 on the screen, the ratio of the device's resolution to the screen's elsewhere.
  virtual double GetScaleFactor() const = 0;
  // The device size in pixels; false (and -1, -1) when the device has none.
  virtual bool GetDeviceSize(long& width, long& height) const = 0;
  // The device context drawn on, when there is one.
  virtual CDC* GetDC() const { return nullptr; }

  // The world length of one device pixel at a world point, with the draw function's current
  // projection (the larger of the x and y lengths); 0 when it cannot be computed.
  double GetPixelWorldSize(const double point[3]) const;
  // The draw function's viewport (x, y, width, height in bottom-up device pixels); false
  // without a draw function.
  bool GetViewport(int view[4]) const;
  // World point to device pixels (x, y bottom-up, z the depth 0..1) with the current
  // transforms, and back; false when the point cannot be mapped.
  bool WorldToDevice(const double world[3], double device[3]) const;
  bool DeviceToWorld(const double device[3], double world[3]) const;

  // Makes the draw function the one drawn on next; front-buffer drawing brackets draw
  // straight onto what is shown (highlights, rubber bands). Nothing to do by default.
  virtual void MakeCurrent() {}
  virtual void BeginFrontBufferDrawing() {}
  virtual void EndFrontBufferDrawing() {}
};
