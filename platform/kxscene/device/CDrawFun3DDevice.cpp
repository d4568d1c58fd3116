/*
 * Answers the device queries from values handed in by its owner; the draw function is borrowed and
 * not deleted here.
 */
#include "kxscene/device/CDrawFun3DDevice.h"

#include <cmath>

// A zero, negative, infinite or NaN factor becomes 1, since pixel sizes are multiplied by it.
CDrawFun3DDevice::CDrawFun3DDevice(vgl_DrawFun* df, int deviceType, long width, long height,
                                   double scaleFactor)
    : m_df(df),
      m_type(deviceType),
      m_width(width),
      m_height(height),
      m_scale(std::isfinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1.0) {}

bool CDrawFun3DDevice::GetDeviceSize(long& width, long& height) const {
  width = m_width;
  height = m_height;
  return m_width != -1 && m_height != -1;
}

void CDrawFun3DDevice::SetDeviceSize(long width, long height) {
  m_width = width;
  m_height = height;
}
