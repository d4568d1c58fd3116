#pragma once
// The page of the defaults sheet for the stored defaults of header texts.
#include "mfc/dlg/CPropertyPage.h"

class CHeaderPage : public CPropertyPage {
  DECLARE_DYNAMIC(CHeaderPage)

 public:
  enum { IDD = 45423 };
  CHeaderPage();
};
