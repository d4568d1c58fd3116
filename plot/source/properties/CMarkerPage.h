#pragma once
// The page of the defaults sheet for the stored defaults of markers.
#include "mfc/dlg/CPropertyPage.h"

class CMarkerPage : public CPropertyPage {
  DECLARE_DYNAMIC(CMarkerPage)

 public:
  enum { IDD = 45426 };
  CMarkerPage();
};
