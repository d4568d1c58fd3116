/*
 * Passes one definition to the manager to be added as a trace characteristic. The definition comes
 * complete through the longer constructor, or the shorter one is used and SetFromScript has to
 * fill it before DoIt runs. GetScriptArguments writes the same definition out again behind the
 * plot's name.
 */
#include "tracechardata/AddTraceCharacteristicsCmd.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

AddTraceCharacteristicsCmd::AddTraceCharacteristicsCmd(
    const VelmarCommandContext& context, const TraceCharacteristicsParameters& definition,
    TraceCharacteristicsMgr* mgr)
    : VelmarCommand(context), m_definition(definition), m_pMgr(mgr) {}

AddTraceCharacteristicsCmd::AddTraceCharacteristicsCmd(const VelmarCommandContext& context,
                                                       TraceCharacteristicsMgr* mgr)
    : VelmarCommand(context), m_pMgr(mgr) {}

// The definition does the reading and its error is returned unchanged. It is given the manager by
// reference, so a null manager has to be refused first.
io::ReadError AddTraceCharacteristicsCmd::SetFromScript(const AString& functionName,
                                                        const ScriptArgInfo& args,
                                                        const ScriptArgInfo& range) {
  if (!KX_ASSERT(m_pMgr && "A command acts on a manager")) return io::kReadFailed;
  return m_definition.SetFromScriptArguments(functionName, args, range, *m_pMgr);
}

bool AddTraceCharacteristicsCmd::DoIt() {
  if (!KX_ASSERT(m_pMgr && "A command acts on a manager")) return false;
  return m_pMgr->AddTraceCharacteristic(this, m_definition);
}

void AddTraceCharacteristicsCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(TraceCharacteristicsUtils::GetPlotScriptName(m_pMgr));
  m_definition.AddToScriptArguments(args);
}
