/*
 * Ties an application object to a module state: construction registers it in the current one,
 * BindModuleState moves it to another, and destruction withdraws it. RunInitInstance runs the
 * start-up once inside the bound state.
 */
#include "mfc/app/CWinApp.h"

#include "mfc/app/ModuleState.h"
#include "win32/WinInput.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

namespace {
bool g_controlContainer = false;
}

CWinApp::CWinApp(const char* appName) : m_pszAppName(appName) {
  m_strAppName = appName ? appName : "";
  m_pModuleState = AfxGetModuleState();
  m_pModuleState->m_pCurrentWinApp = this;
  m_hInstance = m_pModuleState->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
  // Another application may have taken over the state since, and its entry must stay.
  if (m_pModuleState && m_pModuleState->m_pCurrentWinApp == this)
    m_pModuleState->m_pCurrentWinApp = nullptr;
}

void CWinApp::BindModuleState(AFX_MODULE_STATE* state) {
  if (!state || state == m_pModuleState) return;
  if (m_pModuleState && m_pModuleState->m_pCurrentWinApp == this)
    m_pModuleState->m_pCurrentWinApp = nullptr;
  m_pModuleState = state;
  state->m_pCurrentWinApp = this;
  if (!m_hInstance) m_hInstance = state->m_hCurrentInstanceHandle;
}

BOOL CWinApp::InitInstance() { return TRUE; }
int CWinApp::ExitInstance() { return 0; }

BOOL CWinApp::RunInitInstance() {
  if (!m_bInitDone) {
    // Set before the call, so a nested call returns the initial FALSE instead of entering
    // InitInstance again.
    m_bInitDone = true;
    AFX_MANAGE_STATE(m_pModuleState);
    m_initResult = InitInstance();
  }
  return m_initResult;
}

HCURSOR CWinApp::LoadCursor(UINT id) const { return LoadCursor(MAKEINTRESOURCE(id)); }

HCURSOR CWinApp::LoadCursor(const char* id) const {
  HINSTANCE inst = AfxFindResourceHandle(id, RT_CURSOR);
  // Passing a null instance on would ask for a system cursor instead.
  return inst ? ::LoadCursor(inst, id) : nullptr;
}

HCURSOR CWinApp::LoadStandardCursor(const char* id) const { return ::LoadCursor(nullptr, id); }

BOOL AfxEnableControlContainer(void*) {
  g_controlContainer = true;
  return TRUE;
}

bool AfxIsControlContainerEnabled() { return g_controlContainer; }
