/*
 * The constructor settles everything: output kind, size, scale and path, then the cairo draw
 * function that writes there. If a step fails, the draw function stays null and the later calls do
 * nothing or report failure. Drawing comes first, then Finish, then reading the bytes.
 */
#include "kxscene/device/CGDI3DDevice.h"

#include <cstdio>

#include "kxscene/device/CPdfPrinterDC.h"
#include "kxscene/device/TempFile.h"
#include "kxvistools/raster/vgl_CairoDrawFun.h"
#include "mfc/gdi/CDC.h"
#include "mfc/wnd/CWnd.h"
#include "win32/WinSystem.h"

CGDI3DDevice::CGDI3DDevice(CDC* dc, CWnd* wnd) : m_pDC(dc) {
  vgl_CairoDrawFun::Kind kind = vgl_CairoDrawFun::Kind::SVG;
  const int screenDpi = GetScreenConfig().logPixelsX > 0 ? GetScreenConfig().logPixelsX : 96;
  if (dc && dc->IsPrinting()) {
    m_type = kPrinterDevice;
    kind = vgl_CairoDrawFun::Kind::PDF;
    if (auto* pdf = dynamic_cast<CPdfPrinterDC*>(dc)) {
      m_path = pdf->GetPath();
      m_width = pdf->GetPageWidth();
      m_height = pdf->GetPageHeight();
      // A 300 dpi printer beside a 96 dpi screen gives 3.125, so a one-pixel line becomes about
      // three pixels wide.
      m_scale = static_cast<double>(pdf->GetDpi()) / screenDpi;
    } else {
      m_width = dc->GetDeviceCaps(HORZRES);
      m_height = dc->GetDeviceCaps(VERTRES);
      const int dpi = dc->GetDeviceCaps(LOGPIXELSX);
      m_scale = dpi > 0 ? static_cast<double>(dpi) / screenDpi : 1.0;
    }
  } else {
    RECT r{};
    if (wnd) wnd->GetClientRect(&r);
    m_width = r.right - r.left;
    m_height = r.bottom - r.top;
    // Without a window, or with an empty client area, the picture takes the screen's size.
    if (m_width <= 0 || m_height <= 0) {
      m_width = GetScreenConfig().horzRes;
      m_height = GetScreenConfig().vertRes;
    }
  }
  // Only a path made here is marked temporary; the file named by a CPdfPrinterDC must outlive the
  // device.
  if (m_path.empty()) {
    m_path = kxscene_temp::MakeTempFile(kind == vgl_CairoDrawFun::Kind::PDF ? ".pdf" : ".svg");
    m_bTempFile = !m_path.empty();
  }
  if (m_path.empty() || m_width <= 0 || m_height <= 0) return;
  auto df = std::make_unique<vgl_CairoDrawFun>(kind, m_path, static_cast<int>(m_width),
                                               static_cast<int>(m_height));
  if (!df->IsOk()) return;
  df->SetPixelScale(m_scale);
  m_pDrawFun = std::move(df);
}

// The draw function is destroyed before its file is removed, so nothing is still writing to that
// path.
CGDI3DDevice::~CGDI3DDevice() {
  m_pDrawFun.reset();
  if (m_bTempFile) std::remove(m_path.c_str());
}

vgl_DrawFun* CGDI3DDevice::GetDrawFun() const { return m_pDrawFun.get(); }

bool CGDI3DDevice::GetDeviceSize(long& width, long& height) const {
  width = m_width;
  height = m_height;
  return m_width > 0 && m_height > 0;
}

void CGDI3DDevice::NextPage() {
  if (m_pDrawFun && m_type == kPrinterDevice) m_pDrawFun->ShowPage();
}

bool CGDI3DDevice::Finish() { return m_pDrawFun && m_pDrawFun->Finish(); }

// The file is completed before it is read, as a PDF or SVG is not whole until then.
std::string CGDI3DDevice::GetOutput() {
  if (!Finish()) return {};
  return kxscene_temp::ReadFileBytes(m_path);
}
