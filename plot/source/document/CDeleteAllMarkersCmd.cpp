/*
 * Clears a plot's markers and x-markers through their two managers, passing this command to both
 * so that one undo step covers them.
 */
#include "document/CDeleteAllMarkersCmd.h"

#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/XMarkerMgr.h"

// The plot name is taken now, so the script arguments do not depend on the plot's later state.
CDeleteAllMarkersCmd::CDeleteAllMarkersCmd(PlotDisplayDataManager& dataMgr)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CDeleteAllMarkersCmd::~CDeleteAllMarkersCmd() = default;

// Succeeds even when there is nothing to delete.
bool CDeleteAllMarkersCmd::DoIt() {
  m_dataMgr.GetMarkerMgrForEdit().OnDeleteAllMarkers(this);
  m_dataMgr.GetXMarkerMgrForEdit().OnDeleteAllXMarkers(this);
  return true;
}

AString CDeleteAllMarkersCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45204);
}

void CDeleteAllMarkersCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
}
