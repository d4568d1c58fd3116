#include "document/CPlotApp.h"

#include "kxface/app/KxfaceDll.h"
#include "kxfacekit/app/KxfacekitDll.h"
#include "kxscene/app/KxsceneDll.h"
#include "mfc/app/ModuleState.h"
#include "res/PlotResources.h"

IMPLEMENT_DYNAMIC(CPlotApp, CVelmarApp)

BEGIN_MESSAGE_MAP(CPlotApp, CVelmarApp)
END_MESSAGE_MAP()

CPlotApp::CPlotApp() = default;

BOOL CPlotApp::InitInstance() {
  InitKxfaceDLL(0);
  InitKxfacekitDLL(nullptr);
  InitKxsceneDll();
  CWinApp::InitInstance();
  AfxEnableControlContainer(nullptr);  // the property pages host a grid control
  return TRUE;
}

// What happens when the library loads, in this order: the module's resources are installed in
// its own MFC state, the application object is built inside that state (so that it becomes the
// state's application), and the application is initialised.
namespace {
struct EnterModuleState {
  EnterModuleState() {
    InstallPlotResources();
    m_pPrev = AfxSetModuleState(AfxGetStaticModuleState());
  }
  AFX_MODULE_STATE* m_pPrev = nullptr;
};
EnterModuleState g_enterModuleState;
}  // namespace

static CPlotApp theApp;

namespace {
struct InitialiseAtLoad {
  InitialiseAtLoad() {
    AfxSetModuleState(g_enterModuleState.m_pPrev);
    theApp.RunInitInstance();
  }
};
InitialiseAtLoad g_initialiseAtLoad;
}  // namespace

CPlotApp& GetPlotApp() { return theApp; }
