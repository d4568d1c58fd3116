/*
 * Adds a copy of the given marker to the plot's data manager and lists it as script arguments.
 */
#include "document/CAddMarkerCmd.h"

#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/PlotDisplayDataManager.h"

CAddMarkerCmd::CAddMarkerCmd(const CMarkerDataSource& marker, PlotDisplayDataManager& dataMgr)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_pMarker(std::make_unique<CMarkerDataSource>(marker)),
      m_pAdded(m_pMarker.get()),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CAddMarkerCmd::~CAddMarkerCmd() = default;

bool CAddMarkerCmd::DoIt() {
  // The short circuit makes a repeated call after a successful add do nothing. Release follows
  // acceptance, so a refused marker stays owned here.
  if (m_pMarker && m_dataMgr.OnNewDataSource(m_pMarker.get(), this)) m_pMarker.release();
  return true;
}

AString CAddMarkerCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45202);
}

// m_pAdded is used because m_pMarker is empty once the marker is added.
void CAddMarkerCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  CPlotCmdExecManager::AppendMarkerArguments(args, *m_pAdded, m_dataMgr);
}
