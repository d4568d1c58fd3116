#include "document/CAddDeltaMarkerCmd.h"

#include "document/CDeltaMarkerDataSource.h"
#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/MarkerMgr.h"
#include "plot/PlotDisplayDataManager.h"

CAddDeltaMarkerCmd::CAddDeltaMarkerCmd(const CDeltaMarkerDataSource& delta,
                                       const CMarkerDataSource& first,
                                       const CMarkerDataSource& second,
                                       PlotDisplayDataManager& dataMgr)
    : VelmarCommand(CPlotCmdExecManager::GetOwnerContext(dataMgr)),
      m_pDelta(std::make_unique<CDeltaMarkerDataSource>(delta)),
      m_pFirst(std::make_unique<CMarkerDataSource>(first)),
      m_pSecond(std::make_unique<CMarkerDataSource>(second)),
      m_pFirstView(m_pFirst.get()),
      m_pSecondView(m_pSecond.get()),
      m_dataMgr(dataMgr),
      m_plotName(CPlotCmdExecManager::GetPlotName(dataMgr)) {}

CAddDeltaMarkerCmd::~CAddDeltaMarkerCmd() = default;

bool CAddDeltaMarkerCmd::DoIt() {
  for (std::unique_ptr<CMarkerDataSource>* marker : {&m_pFirst, &m_pSecond}) {
    if (!*marker || m_dataMgr.GetMarkerMgr().DoesMarkerAlreadyExist(**marker)) continue;
    if (m_dataMgr.OnNewDataSource(marker->get(), this)) marker->release();
  }
  if (m_pDelta && m_dataMgr.OnNewDataSource(m_pDelta.get(), this)) m_pDelta.release();
  return true;
}

AString CAddDeltaMarkerCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45203);
}

void CAddDeltaMarkerCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  CPlotCmdExecManager::AppendMarkerArguments(args, *m_pFirstView, m_dataMgr);
  CPlotCmdExecManager::AppendMarkerArguments(args, *m_pSecondView, m_dataMgr);
}
