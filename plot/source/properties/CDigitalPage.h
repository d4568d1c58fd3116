#pragma once
// The page of the defaults sheet for the stored defaults of digital plots.
#include "mfc/dlg/CPropertyPage.h"

class CDigitalPage : public CPropertyPage {
  DECLARE_DYNAMIC(CDigitalPage)

 public:
  enum { IDD = 45568 };
  CDigitalPage();
};
