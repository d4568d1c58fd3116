#pragma once
// A device over a draw function someone else owns: the device kind, its size in pixels and
// its scale factor are given. Tests draw on it with a recorder; the view's devices build on it.
#include "kxscene/device/IDraw3DDevice.h"

class CDrawFun3DDevice : public IDraw3DDevice {
 public:
  CDrawFun3DDevice(vgl_DrawFun* df, int deviceType, long width, long height,
                   double scaleFactor = 1.0);

  vgl_DrawFun* GetDrawFun() const override { return m_df; }
  int GetDeviceType() const override { return m_type; }
  double GetScaleFactor() const override { return m_scale; }
  bool GetDeviceSize(long& width, long& height) const override;

  void SetDrawFun(vgl_DrawFun* df) { m_df = df; }
  // A size of -1 means the device reports none.
  void SetDeviceSize(long width, long height);
  void SetScaleFactor(double scale) { m_scale = scale; }

 private:
  vgl_DrawFun* m_df;
  int m_type;
  long m_width;
  long m_height;
  double m_scale;
};
