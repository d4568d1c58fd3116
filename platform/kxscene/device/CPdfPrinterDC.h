#pragma once
// A printer device context whose pages go to a PDF file: the page size in device pixels and
// the printer's resolution are given. Views print on it through a printer device.
#include <string>

#include "mfc/gdi/CDC.h"

class CPdfPrinterDC : public CDC {
 public:
  // A letter page at 96 dots per inch unless told otherwise.
  explicit CPdfPrinterDC(std::string path, int pageWidth = 816, int pageHeight = 1056,
                         int dpi = 96);

  const std::string& GetPath() const { return m_path; }
  int GetPageWidth() const { return m_width; }
  int GetPageHeight() const { return m_height; }
  int GetDpi() const { return m_dpi; }

 private:
  std::string m_path;
  int m_width;
  int m_height;
  int m_dpi;
};
