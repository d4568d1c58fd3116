#include "document/CDeleteAllMarkersCmd.h"

#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"

CDeleteAllMarkersCmd::CDeleteAllMarkersCmd(PlotDisplayDataManager& dataMgr)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CDeleteAllMarkersCmd::~CDeleteAllMarkersCmd() = default;

bool CDeleteAllMarkersCmd::DoIt() {
  m_dataMgr.GetMarkerMgrForEdit().OnDeleteAllMarkers(this);
  // Not yet: the x-markers (all but the current one) are deleted here once they exist; until
  // then they stay.
  return true;
}

AString CDeleteAllMarkersCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45204);
}

void CDeleteAllMarkersCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
}
