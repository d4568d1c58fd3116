/*
 * A command that applies one enum display scheme to a list of traces. The scheme, the trace IDs
 * and the manager are fixed at construction, and DoIt passes the work to the manager.
 */
#include "plot/EditEnumDisplaySchemeCmd.h"

#include "kxcore/diag/Assert.h"
#include "plot/EnumDisplaySchemeManager.h"

EditEnumDisplaySchemeCmd::EditEnumDisplaySchemeCmd(const VelmarCommandContext& context,
                                                   const EnumDisplayScheme& scheme,
                                                   const std::vector<long>& traceIDs,
                                                   EnumDisplaySchemeManager* manager)
    : VelmarCommand(context), m_scheme(scheme), m_traceIDs(traceIDs), m_pMgr(manager) {}

EditEnumDisplaySchemeCmd::~EditEnumDisplaySchemeCmd() = default;

bool EditEnumDisplaySchemeCmd::DoIt() {
  // A missing manager is reported and fails the command before anything is edited.
  if (!KX_ASSERT(m_pMgr && "A scheme edit needs the scheme manager")) return false;
  // The manager also receives this command, and its answer becomes the command's result.
  return m_pMgr->EditEnumDisplaySchemeForTraces(m_scheme, m_traceIDs, this);
}

AString EditEnumDisplaySchemeCmd::GetUndoString() const { return L"Edit Enum Display Scheme"; }

AString EditEnumDisplaySchemeCmd::GetScriptCommandName() const {
  return L"EditEnumDisplaySchemeForTraces";
}

// The caller's list is left as it was.
void EditEnumDisplaySchemeCmd::GetScriptArguments(std::vector<ScriptArgInfo>&) const {}
