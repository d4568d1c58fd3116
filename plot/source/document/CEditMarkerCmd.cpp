/*
 * Replaces the state of one point marker through the data manager, which receives the command
 * along with the marker and its new state. The marker is held by id and looked up again for each
 * use, so a marker that has gone shows up as null instead of a stale pointer.
 */
#include "document/CEditMarkerCmd.h"

#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/PlotDisplayDataManager.h"

CEditMarkerCmd::CEditMarkerCmd(PlotDisplayDataManager& dataMgr, long markerID,
                               const CMarkerDataSource& newState)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_dataMgr(dataMgr),
      m_markerID(markerID),
      m_pNewState(std::make_unique<CMarkerDataSource>(newState)),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CEditMarkerCmd::~CEditMarkerCmd() = default;

CMarkerDataSource* CEditMarkerCmd::FindMarker() const {
  return dynamic_cast<CMarkerDataSource*>(m_dataMgr.GetPlotDataSource(m_markerID));
}

bool CEditMarkerCmd::DoIt() {
  CMarkerDataSource* marker = FindMarker();
  if (!marker) return false;
  m_dataMgr.OnEditDataSource(marker, *m_pNewState, this);
  return true;
}

AString CEditMarkerCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45205);
}

void CEditMarkerCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  const CMarkerDataSource* marker = FindMarker();
  if (!marker) return;
  args.emplace_back(m_plotName);
  std::vector<ScriptArgInfo> state;
  CPlotCmdExecManager::AppendMarkerArguments(state, *m_pNewState, m_dataMgr);
  // The marker's own name, then the new state's position and values.
  args.emplace_back(marker->GetName());
  // Skips the first argument of the new state, whose place the marker's current name has taken.
  // This relies on AppendMarkerArguments having added at least one entry.
  args.insert(args.end(), state.begin() + 1, state.end());
}
