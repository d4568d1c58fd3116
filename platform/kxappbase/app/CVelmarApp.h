#pragma once
// The host's application base: the base of a module's MFC application object. Its message map
// is empty and chains to CWinApp's.
#include "mfc/app/CWinApp.h"

class CVelmarApp : public CWinApp {
  DECLARE_DYNAMIC(CVelmarApp)

 public:
  explicit CVelmarApp(const char* appName = nullptr);
  ~CVelmarApp() override;

  DECLARE_MESSAGE_MAP()
};
