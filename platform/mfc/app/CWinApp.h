#pragma once
// The application object of a module. Constructing one makes it the application of the
// current module state (the module's own when built inside AFX_MANAGE_STATE).
#include "mfc/cmd/CCmdTarget.h"
#include "mfc/core/CString.h"

class CWnd;

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)

 public:
  explicit CWinApp(const char* appName = nullptr);
  ~CWinApp() override;  // leaves its module state

  virtual BOOL InitInstance();  // TRUE
  virtual int ExitInstance();   // 0
  // Makes this the application of another module state (a module's global application object
  // is built before any scope can make the module's state current: its constructor calls
  // BindModuleState(AfxGetStaticModuleState())).
  void BindModuleState(struct AFX_MODULE_STATE* state);
  // What MFC does at load: runs InitInstance once, in its own module state (later
  // calls answer the first result).
  BOOL RunInitInstance();
  bool IsInitialised() const { return m_bInitDone; }

  // Cursors: the application's resource search (module cursors) and the system cursors.
  HCURSOR LoadCursor(UINT id) const;
  HCURSOR LoadCursor(const char* id) const;
  HCURSOR LoadStandardCursor(const char* id) const;

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
  const char* m_pszAppName = nullptr;
  CString m_strAppName;

 private:
  bool m_bInitDone = false;
  BOOL m_initResult = FALSE;
  struct AFX_MODULE_STATE* m_pModuleState = nullptr;

  DECLARE_MESSAGE_MAP()
};

BOOL AfxEnableControlContainer(void* occManager = nullptr);
bool AfxIsControlContainerEnabled();
