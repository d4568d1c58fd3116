/*
 * Adds a delta marker together with whichever of its two markers the plot lacks. DoIt first runs
 * all its checks without changing anything, then adds the markers, and the delta marker last. The
 * command works on its own copies and gives up each one only when the data manager accepts it.
 */
#include "document/CAddDeltaMarkerCmd.h"

#include "document/CDeltaMarkerDataSource.h"
#include "document/CMarkerDataSource.h"
#include "document/CPlotCmdExecManager.h"
#include "kxcore/command/ScriptArgInfo.h"
#include "plot/IMarkerDataSource.h"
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
  if (!m_pDelta || !m_pFirst || !m_pSecond) return false;
  const MarkerMgr& markers = m_dataMgr.GetMarkerMgr();
  // A delta marker is made only when both its markers are there: each one is on the plot
  // already, with its id, or is added now. Nothing is changed otherwise.
  long ids[2] = {0, 0};
  m_pDelta->GetMarkerIDs(ids[0], ids[1]);
  // The delta marker must name both markers in the same order and under different ids: a delta
  // over 5 and 8 needs first 5 and second 8.
  if (ids[0] != m_pFirst->GetID() || ids[1] != m_pSecond->GetID() || ids[0] == ids[1]) return false;
  bool add[2] = {false, false};
  for (int i = 0; i < 2; ++i) {
    const CMarkerDataSource& marker = i ? *m_pSecond : *m_pFirst;
    const IMarkerDataSource* existing = markers.DoesMarkerAlreadyExist(marker);
    // A match under another id is refused, because the delta marker refers to its markers by id
    // and would point to one that is never added.
    if (existing && existing->GetID() != marker.GetID()) return false;
    add[i] = !existing;
  }
  // Two new markers at one place would be one marker.
  if (add[0] && add[1] && m_pFirst->IsSame(m_pSecond.get())) return false;
  for (int i = 0; i < 2; ++i) {
    std::unique_ptr<CMarkerDataSource>& marker = i ? m_pSecond : m_pFirst;
    // Ownership is released only after acceptance, so a reused or refused marker is still freed
    // with the command.
    if (add[i] && m_dataMgr.OnNewDataSource(marker.get(), this)) marker.release();
  }
  if (m_dataMgr.OnNewDataSource(m_pDelta.get(), this)) m_pDelta.release();
  return true;
}

AString CAddDeltaMarkerCmd::GetUndoString() const {
  return CPlotCmdExecManager::LoadModuleString(45203);
}

// Reads through the plain views because DoIt empties the owning pointers of added markers.
void CAddDeltaMarkerCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(m_plotName);
  CPlotCmdExecManager::AppendMarkerArguments(args, *m_pFirstView, m_dataMgr);
  CPlotCmdExecManager::AppendMarkerArguments(args, *m_pSecondView, m_dataMgr);
}
