/*
 * Sets the printing flag that makes CGDI3DDevice choose its PDF branch.
 */
#include "kxscene/device/CPdfPrinterDC.h"

CPdfPrinterDC::CPdfPrinterDC(std::string path, int pageWidth, int pageHeight, int dpi)
    : m_path(std::move(path)), m_width(pageWidth), m_height(pageHeight), m_dpi(dpi > 0 ? dpi : 96) {
  SetPrinting(TRUE);
}
