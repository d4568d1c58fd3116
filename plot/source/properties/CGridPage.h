#pragma once
// The page of the defaults sheet for the stored defaults of grid lines.
#include "mfc/dlg/CPropertyPage.h"

class CGridPage : public CPropertyPage {
  DECLARE_DYNAMIC(CGridPage)

 public:
  enum { IDD = 45422 };
  CGridPage();
};
