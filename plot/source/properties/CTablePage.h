#pragma once
// The page of the defaults sheet for the stored defaults of data tables.
#include "mfc/dlg/CPropertyPage.h"

class CTablePage : public CPropertyPage {
  DECLARE_DYNAMIC(CTablePage)

 public:
  enum { IDD = 45447 };
  CTablePage();
};
