/*
 * Owns the image that the view draws on, plus a device context of its own. Resize is the one place
 * that creates or drops the image, and the constructor goes through it too. A draw function
 * pointer obtained earlier is dangling once the size changes.
 */
#include "kxscene/device/CScreen3DDevice.h"

#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/gdi/CDC.h"

CScreen3DDevice::CScreen3DDevice(long width, long height)
    : m_width(0), m_height(0), m_pDC(std::make_unique<CDC>()) {
  Resize(width, height);
}

CScreen3DDevice::~CScreen3DDevice() = default;

vgl_DrawFun* CScreen3DDevice::GetDrawFun() const { return m_pImage.get(); }

bool CScreen3DDevice::GetDeviceSize(long& width, long& height) const {
  width = m_width;
  height = m_height;
  return m_pImage != nullptr;
}

bool CScreen3DDevice::Resize(long width, long height) {
  // An unchanged size keeps the image together with its picture.
  if (m_pImage && width == m_width && height == m_height) return true;
  m_pImage.reset();
  // Cleared first, so a refused or failed size leaves no image and a size of 0 by 0.
  m_width = 0;
  m_height = 0;
  if (width <= 0 || height <= 0 || width > 32767 || height > 32767) return false;
  auto image =
      std::make_unique<vgl_CairoDrawFun>(static_cast<int>(width), static_cast<int>(height));
  if (!image->IsOk()) return false;
  m_pImage = std::move(image);
  m_width = width;
  m_height = height;
  return true;
}

bool CScreen3DDevice::WritePNG(const std::string& path) const {
  return m_pImage && m_pImage->WritePNG(path);
}
