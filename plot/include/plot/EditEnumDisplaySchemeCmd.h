#pragma once
// The host command of one enum display scheme edit: the given entries applied to the schemes
// of the listed traces (EnumDisplaySchemeManager::EditEnumDisplaySchemeForTraces). Undo and
// redo are the snapshots the manager registers with it. No script arguments.
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "plot/EnumDisplayScheme.h"
#include "plot/PlotApi.h"

class EnumDisplaySchemeManager;

class PLOT_API EditEnumDisplaySchemeCmd : public VelmarCommand {
 public:
  EditEnumDisplaySchemeCmd(const VelmarCommandContext& context, const EnumDisplayScheme& scheme,
                           const std::vector<long>& traceIDs, EnumDisplaySchemeManager* manager);
  ~EditEnumDisplaySchemeCmd() override;

  bool DoIt() override;
  AString GetUndoString() const override;
  AString GetScriptCommandName() const override;
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  EnumDisplayScheme m_scheme;
  std::vector<long> m_traceIDs;
  EnumDisplaySchemeManager* m_pMgr;
};
