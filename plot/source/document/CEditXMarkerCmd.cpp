/*
 * Hands a stored copy of an x-marker's new state to the data manager as an edit under this
 * command. The target is found again by id for each use, and an id that yields no x-marker makes
 * execution fail and the script arguments stay empty.
 */
#include "document/CEditXMarkerCmd.h"

#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/PlotDisplayDataManager.h"

namespace {

// Takes ownership of the object that Clone returns. The static_cast relies on Clone giving back
// the same kind of x-marker.
std::unique_ptr<CartesianXMarkerDataSource> CopyOf(const CartesianXMarkerDataSource& state) {
  return std::unique_ptr<CartesianXMarkerDataSource>(
      static_cast<CartesianXMarkerDataSource*>(state.Clone()));
}

}  // namespace

CEditXMarkerCmd::CEditXMarkerCmd(PlotDisplayDataManager& dataMgr, long xMarkerID,
                                 const CartesianXMarkerDataSource& newState)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_dataMgr(dataMgr),
      m_xMarkerID(xMarkerID),
      m_pNewState(CopyOf(newState)),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CEditXMarkerCmd::~CEditXMarkerCmd() = default;

CartesianXMarkerDataSource* CEditXMarkerCmd::FindXMarker() const {
  return dynamic_cast<CartesianXMarkerDataSource*>(m_dataMgr.GetPlotDataSource(m_xMarkerID));
}

bool CEditXMarkerCmd::DoIt() {
  CartesianXMarkerDataSource* xMarker = FindXMarker();
  if (!xMarker) return false;
  m_dataMgr.OnEditDataSource(xMarker, *m_pNewState, this);
  return true;
}

AString CEditXMarkerCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45164);
}

void CEditXMarkerCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  // The lookup only tests that the x-marker still exists: the name and x value come from the new
  // state, so a rename is scripted with the new name.
  if (!FindXMarker()) return;
  args.emplace_back(m_plotName);
  args.emplace_back(m_pNewState->GetName());
  args.emplace_back(m_pNewState->GetXValue());
}
