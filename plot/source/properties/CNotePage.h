#pragma once
// The page of the defaults sheet for the stored defaults of notes.
#include "mfc/dlg/CPropertyPage.h"

class CNotePage : public CPropertyPage {
  DECLARE_DYNAMIC(CNotePage)

 public:
  enum { IDD = 45424 };
  CNotePage();
};
