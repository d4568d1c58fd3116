#pragma once
// Module states: which module's application and resources are current. The host runs in the
// application's state; the plot module switches to its own for the length of a call with the
// scope object AFX_MANAGE_STATE declares. Switches are observable for tests.
#include <string>
#include <vector>

#include "win32/WinTypes.h"

class CWinApp;

struct AFX_MODULE_STATE {
  std::string m_name;
  CWinApp* m_pCurrentWinApp = nullptr;
  HINSTANCE m_hCurrentInstanceHandle = nullptr;
  HINSTANCE m_hCurrentResourceHandle = nullptr;
};

AFX_MODULE_STATE* AfxGetModuleState();                         // the current one
AFX_MODULE_STATE* AfxGetAppModuleState();                      // the host application's
AFX_MODULE_STATE* AfxGetStaticModuleState();                   // the plot module's
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);  // answers the previous one

// Makes state current for its lifetime and restores the previous one after.
class AFX_MAINTAIN_STATE2 {
 public:
  explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state);
  ~AFX_MAINTAIN_STATE2();
  AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
  AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

 private:
  AFX_MODULE_STATE* m_pPrev;
};
#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p)

// The resource module of the current state.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE inst);
HINSTANCE AfxGetInstanceHandle();
CWinApp* AfxGetApp();
// The application's resource search: the current state's resource module, then the host's
// other libraries (extra modules, in order). Another state's module is not searched. Null when
// none holds the resource. Kinds are the RT_* below.
HINSTANCE AfxFindResourceHandle(LPCSTR id, LPCSTR kind);
// The resource modules of the host's other libraries (the 3D view library's menus live there).
std::vector<HINSTANCE>& AfxGetExtraResourceModules();
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_MENU MAKEINTRESOURCE(4)
#define RT_DIALOG MAKEINTRESOURCE(5)
#define RT_STRING MAKEINTRESOURCE(6)
#define RT_ACCELERATOR MAKEINTRESOURCE(9)

// Observation (tests): how deep the scopes are nested now, and the names of the states made
// current, in order, since the last reset.
int AfxGetModuleStateDepth();
const std::vector<std::string>& AfxGetModuleStateSwitchLog();
// Back to the application's state, no scopes, empty log; the static module state keeps its
// resource handle and application.
void AfxResetModuleStateForTests();
