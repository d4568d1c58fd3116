/*
 * Keeps one shared pointer to the current module state, which decides the handles, application and
 * resources the lookups answer with. It starts at the application's state; AFX_MAINTAIN_STATE2
 * switches it for a scope and puts the former one back on exit, so scopes must nest. The resource
 * search asks the current state's module first, then the extra modules in list order.
 */
#include "mfc/app/ModuleState.h"

#include "win32/WinResource.h"

namespace {

struct States {
  AFX_MODULE_STATE app{"application"};
  AFX_MODULE_STATE module{"module"};
  AFX_MODULE_STATE* current = &app;
  int depth = 0;
  std::vector<std::string> log;
};

States& S() {
  // Built on first use, so global objects constructed before main can already ask for a state.
  static States s;
  return s;
}

bool Holds(HINSTANCE inst, UINT id, UINT kind) {
  const ResourceModule* m = ResourceModule::FromHandle(inst);
  if (!m) return false;
  switch (kind) {
    case 1:
      return m->FindCursor(id) != nullptr;
    case 2:
      return m->FindBitmap(id) != nullptr;
    case 4:
      return m->FindMenu(id) != nullptr;
    case 5:
      return m->FindDialog(id) != nullptr;
    case 6:
      return m->FindString(id) != nullptr;
    case 9:
      return m->FindAccelerators(id) != nullptr;
    default:
      return false;
  }
}

}  // namespace

AFX_MODULE_STATE* AfxGetModuleState() { return S().current; }
AFX_MODULE_STATE* AfxGetAppModuleState() { return &S().app; }
AFX_MODULE_STATE* AfxGetStaticModuleState() { return &S().module; }

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state) {
  AFX_MODULE_STATE* prev = S().current;
  // A null state switches nothing and logs nothing; the caller just gets the current one.
  if (state) {
    S().current = state;
    S().log.push_back(state->m_name);
  }
  return prev;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state)
    : m_pPrev(AfxSetModuleState(state)) {
  ++S().depth;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
  --S().depth;
  // Set directly rather than through AfxSetModuleState, so the log records the switch into a scope
  // but not the return.
  S().current = m_pPrev;
}

HINSTANCE AfxGetResourceHandle() { return S().current->m_hCurrentResourceHandle; }
void AfxSetResourceHandle(HINSTANCE inst) { S().current->m_hCurrentResourceHandle = inst; }

HINSTANCE AfxGetInstanceHandle() {
  AFX_MODULE_STATE* s = S().current;
  return s->m_hCurrentInstanceHandle ? s->m_hCurrentInstanceHandle : s->m_hCurrentResourceHandle;
}

CWinApp* AfxGetApp() { return S().current->m_pCurrentWinApp; }

HINSTANCE AfxFindResourceHandle(LPCSTR id, LPCSTR kind) {
  if (!IS_INTRESOURCE(id) || !IS_INTRESOURCE(kind)) return nullptr;
  // A numeric id travels in the pointer value itself, so it is converted, not dereferenced.
  const UINT n = static_cast<UINT>(reinterpret_cast<UINT_PTR>(id));
  const UINT k = static_cast<UINT>(reinterpret_cast<UINT_PTR>(kind));
  // The current state's module, then the host's libraries; another state's module is not
  // searched (the plot module's tables are reachable only inside its own state).
  if (Holds(S().current->m_hCurrentResourceHandle, n, k))
    return S().current->m_hCurrentResourceHandle;
  for (HINSTANCE extra : AfxGetExtraResourceModules())
    if (Holds(extra, n, k)) return extra;
  return nullptr;
}

std::vector<HINSTANCE>& AfxGetExtraResourceModules() {
  static std::vector<HINSTANCE> extra;
  return extra;
}

int AfxGetModuleStateDepth() { return S().depth; }
const std::vector<std::string>& AfxGetModuleStateSwitchLog() { return S().log; }

void AfxResetModuleStateForTests() {
  // The handles and applications held by the two states are kept; only the switching is reset.
  S().current = &S().app;
  S().depth = 0;
  S().log.clear();
}
