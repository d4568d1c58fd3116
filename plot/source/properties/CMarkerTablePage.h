#pragma once
// The page of the defaults sheet for the stored defaults of marker tables.
#include "mfc/dlg/CPropertyPage.h"

class CMarkerTablePage : public CPropertyPage {
  DECLARE_DYNAMIC(CMarkerTablePage)

 public:
  enum { IDD = 45427 };
  CMarkerTablePage();
};
