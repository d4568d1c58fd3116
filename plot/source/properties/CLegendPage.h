#pragma once
// The page of the defaults sheet for the stored defaults of legends.
#include "mfc/dlg/CPropertyPage.h"

class CLegendPage : public CPropertyPage {
  DECLARE_DYNAMIC(CLegendPage)

 public:
  enum { IDD = 45425 };
  CLegendPage();
};
