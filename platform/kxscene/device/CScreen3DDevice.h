#pragma once
// The screen device of a view: an image the size of the view's client area (premultiplied
// ARGB, true XOR for feedback drawing), kept between paints so feedback drawn on it later
// (highlights, rubber bands) lands on the last picture.
#include <memory>
#include <string>

#include "kxscene/device/IDraw3DDevice.h"

class vgl_CairoDrawFun;
class CDC;

class CScreen3DDevice : public IDraw3DDevice {
 public:
  CScreen3DDevice(long width, long height);
  ~CScreen3DDevice() override;

  vgl_DrawFun* GetDrawFun() const override;
  int GetDeviceType() const override { return kScreenDevice; }
  double GetScaleFactor() const override { return 1.0; }
  bool GetDeviceSize(long& width, long& height) const override;
  CDC* GetDC() const override { return m_pDC.get(); }

  // A new, white image when the size changes; false for a size the image cannot have.
  bool Resize(long width, long height);
  vgl_CairoDrawFun* GetImage() const { return m_pImage.get(); }
  bool WritePNG(const std::string& path) const;

 private:
  long m_width;
  long m_height;
  std::unique_ptr<vgl_CairoDrawFun> m_pImage;
  std::unique_ptr<CDC> m_pDC;
};
