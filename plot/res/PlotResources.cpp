/*
 * Builds the module's resource tables on first use and hands them out. Both getters go through
 * Build, so no caller has to prepare anything first. Installing puts the handle into the module's
 * MFC state.
 */
#include "res/PlotResources.h"

#include "mfc/app/ModuleState.h"

namespace {
ResourceModule& Build() {
  static ResourceModule res("plot");
  static bool filled = false;
  if (!filled) {
    // Set before the calls, so a call back into Build would not add the entries twice.
    filled = true;
    AddFactoryResources(res);
    AddDocumentResources(res);
    AddViewResources(res);
    AddDrawingResources(res);
    AddSchemeDialogResources(res);
  }
  return res;
}
}  // namespace

const ResourceModule& GetPlotResources() { return Build(); }

HINSTANCE GetPlotResourceHandle() { return Build().Handle(); }

void InstallPlotResources() {
  AFX_MODULE_STATE* state = AfxGetStaticModuleState();
  state->m_hCurrentResourceHandle = GetPlotResourceHandle();
  // An instance handle that is already set is kept.
  if (!state->m_hCurrentInstanceHandle) state->m_hCurrentInstanceHandle = GetPlotResourceHandle();
}
