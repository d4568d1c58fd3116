#pragma once
// The page of the defaults sheet for the stored defaults of general plot settings.
#include "mfc/dlg/CPropertyPage.h"

class CGeneralPage : public CPropertyPage {
  DECLARE_DYNAMIC(CGeneralPage)

 public:
  enum { IDD = 45428 };
  CGeneralPage();
};
