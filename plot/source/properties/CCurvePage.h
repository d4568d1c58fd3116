#pragma once
// The page of the defaults sheet for the stored defaults of curve styles.
#include "mfc/dlg/CPropertyPage.h"

class CCurvePage : public CPropertyPage {
  DECLARE_DYNAMIC(CCurvePage)

 public:
  enum { IDD = 45420 };
  CCurvePage();
};
