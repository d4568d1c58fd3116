#pragma once
// A device over a device context. On a printing DC it is a printer device whose pages go to a
// PDF (the CPdfPrinterDC's file, else a private temporary file); on any other DC it is a
// vector device (kind 4) that draws an SVG picture the size of the window's client area
// (the picture copied to the clipboard).
#include <memory>
#include <string>

#include "kxscene/device/IDraw3DDevice.h"

class CDC;
class CWnd;
class vgl_CairoDrawFun;

class CGDI3DDevice : public IDraw3DDevice {
 public:
  CGDI3DDevice(CDC* dc, CWnd* wnd);
  ~CGDI3DDevice() override;

  vgl_DrawFun* GetDrawFun() const override;
  int GetDeviceType() const override { return m_type; }
  double GetScaleFactor() const override { return m_scale; }
  bool GetDeviceSize(long& width, long& height) const override;
  CDC* GetDC() const override { return m_pDC; }

  // Printer: ends the current page; what is drawn next goes on a new page.
  void NextPage();
  // Completes the file; false when it could not be written.
  bool Finish();
  // The finished file's bytes (SVG or PDF); empty when there is none.
  std::string GetOutput();

 private:
  CDC* m_pDC;
  int m_type = kVectorDevice;
  double m_scale = 1.0;
  long m_width = 0;
  long m_height = 0;
  std::string m_path;
  bool m_bTempFile = false;
  std::unique_ptr<vgl_CairoDrawFun> m_pDrawFun;
};
