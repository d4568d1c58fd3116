/*
 * Passes a new x-marker to the data manager and describes it as script arguments. The command owns
 * the x-marker until OnNewDataSource accepts it; a second plain pointer keeps it readable for the
 * arguments afterwards.
 */
#include "document/AddCartesianXMarkerCmd.h"

#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/CartesianXMarkerDataSource.h"
#include "plot/IPlotOwner.h"
#include "plot/PlotDisplayDataManager.h"
#include "plot/PlotType.h"
#include "plot/XMarkerMgr.h"

// m_pAdded is set from m_pXMarker, not from the moved-out parameter, so it must stay declared
// after it.
AddCartesianXMarkerCmd::AddCartesianXMarkerCmd(std::unique_ptr<CartesianXMarkerDataSource> xMarker,
                                               PlotDisplayDataManager& dataMgr)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_pXMarker(std::move(xMarker)),
      m_pAdded(m_pXMarker.get()),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

AddCartesianXMarkerCmd::~AddCartesianXMarkerCmd() = default;

AString AddCartesianXMarkerCmd::GetScriptCommandName() const {
  static const AString kName = CPlotCmdExecManager::LoadModuleString(45302);
  return kName;
}

// Returns false without an x-marker, which includes a second call after a successful one. If the
// manager refuses it, the command keeps ownership and nothing is made current.
bool AddCartesianXMarkerCmd::DoIt() {
  if (!m_pXMarker) return false;
  if (!m_dataMgr.OnNewDataSource(m_pXMarker.get(), this)) return false;
  CartesianXMarkerDataSource* added = m_pXMarker.release();
  const IPlotOwner* owner = m_dataMgr.GetIPlotOwner();
  if (owner && owner->GetPlotType() == kPTDigitalPlot)
    m_dataMgr.GetXMarkerMgrForEdit().SetXMarkerCurrent(this, *added, true);
  return true;
}

void AddCartesianXMarkerCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  if (!m_pAdded) return;
  args.emplace_back(m_pAdded->GetName());
  args.emplace_back(m_pAdded->GetXValue());
}
