/*
 * Deletes the characteristics whose ids the command holds, given to the constructor or looked up
 * from names by SetFromScript. DoIt notes their names before the manager deletes them, and
 * GetScriptArguments falls back on those notes once the manager no longer has an id. Script
 * arguments for deleted characteristics therefore depend on DoIt having run on this same object.
 */
#include "tracechardata/DeleteTraceCharacteristicsCmd.h"

#include "kxcore/command/ScriptArgInfo.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"
#include "tracechardata/TraceCharacteristicsMgr.h"
#include "tracechardata/TraceCharacteristicsUtils.h"

DeleteTraceCharacteristicsCmd::DeleteTraceCharacteristicsCmd(const VelmarCommandContext& context,
                                                             TraceCharacteristicsMgr* mgr)
    : VelmarCommand(context), m_pMgr(mgr) {}

DeleteTraceCharacteristicsCmd::DeleteTraceCharacteristicsCmd(const VelmarCommandContext& context,
                                                             const std::vector<long>& ids,
                                                             TraceCharacteristicsMgr* mgr)
    : VelmarCommand(context), m_ids(ids), m_pMgr(mgr) {}

io::ReadError DeleteTraceCharacteristicsCmd::SetFromScript(const ScriptArgInfo& names) {
  std::vector<AString> texts;
  if (!names.GetData(texts)) {
    KX_FAIL("The characteristics to delete are a list of names");
    return io::kReadNotFound;
  }
  if (!KX_ASSERT(m_pMgr && "A command acts on a manager")) return io::kReadFailed;
  for (const AString& name : texts) {
    // Unknown names are skipped without a message.
    std::vector<long> ids;
    m_pMgr->GetAllIDs(ids);
    // The first match in the manager's order wins, so one text adds at most one id, even where two
    // names differ only in case.
    for (long id : ids) {
      if (m_pMgr->GetName(id).EqualsNoCase(name)) {
        m_ids.push_back(id);
        break;
      }
    }
  }
  return io::kReadOK;
}

bool DeleteTraceCharacteristicsCmd::DoIt() {
  if (!KX_ASSERT(m_pMgr && "A command acts on a manager")) return false;
  // This has to come before the deletion, after which the manager can no longer supply the names.
  // Ids without a data source are passed over.
  for (long id : m_ids)
    if (m_pMgr->GetDataSource(id)) m_names[id] = m_pMgr->GetName(id);
  return m_pMgr->DeleteTraceCharacteristics(this, m_ids);
}

void DeleteTraceCharacteristicsCmd::GetScriptArguments(std::vector<ScriptArgInfo>& args) const {
  args.emplace_back(TraceCharacteristicsUtils::GetPlotScriptName(m_pMgr));
  std::vector<AString> names;
  for (long id : m_ids) {
    // A deleted characteristic keeps its name in the deleting command's state, not in the
    // manager: the names are those it had while the command was done.
    AString name;
    // A characteristic the manager still has gives its present name, which takes precedence over
    // the noted one.
    if (m_pMgr && m_pMgr->GetDataSource(id))
      name = m_pMgr->GetName(id);
    else if (m_names.count(id))
      name = m_names.at(id);
    // An id with neither a present nor a noted name is left out, so the list can be shorter than
    // m_ids.
    if (!KX_ASSERT(!name.empty() && "A deleted characteristic has a name")) continue;
    names.push_back(name);
  }
  args.emplace_back(names);
}
