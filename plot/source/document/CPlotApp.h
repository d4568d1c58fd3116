#pragma once
// The module's MFC application object. Exactly one exists, built when the library loads; its
// initialisation starts the host libraries the module depends on.
#include "kxappbase/app/CVelmarApp.h"

class CPlotApp : public CVelmarApp {
  DECLARE_DYNAMIC(CPlotApp)

 public:
  CPlotApp();
  BOOL InitInstance() override;

  DECLARE_MESSAGE_MAP()
};

// The one application object of the module.
CPlotApp& GetPlotApp();
