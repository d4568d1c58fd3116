/*
 * Deletes all trace characteristics the manager has at the moment the command runs. The ids are
 * collected in DoIt and not in the constructor, so characteristics added in between are deleted
 * too.
 */
#include "tracechardata/DeleteAllTraceCharacteristicsCmd.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

DeleteAllTraceCharacteristicsCmd::DeleteAllTraceCharacteristicsCmd(
    const VelmarCommandContext& context, TraceCharacteristicsMgr* mgr)
    : VelmarCommand(context), m_pMgr(mgr) {}

bool DeleteAllTraceCharacteristicsCmd::DoIt() {
  if (!KX_ASSERT(m_pMgr && "A command acts on a manager")) return false;
  std::vector<long> ids;
  m_pMgr->GetAllIDs(ids);
  return m_pMgr->DeleteTraceCharacteristics(this, ids);
}

void DeleteAllTraceCharacteristicsCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(TraceCharacteristicsUtils::GetPlotScriptName(m_pMgr));
}
