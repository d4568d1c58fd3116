#pragma once
// The page of the defaults sheet for the stored defaults of axis colours and fonts.
#include "mfc/dlg/CPropertyPage.h"

class CAxisPage : public CPropertyPage {
  DECLARE_DYNAMIC(CAxisPage)

 public:
  enum { IDD = 45421 };
  CAxisPage();
};
