#pragma once
// Deletes chosen trace characteristics, given by id or, from a script, by name.
#include <map>
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "kxcore/io/ReadError.h"
#include "plot/PlotApi.h"

class TraceCharacteristicsMgr;

class PLOT_API DeleteTraceCharacteristicsCmd : public VelmarCommand {
 public:
  // No ids, to be filled by SetFromScript.
  DeleteTraceCharacteristicsCmd(const VelmarCommandContext& context, TraceCharacteristicsMgr* mgr);
  DeleteTraceCharacteristicsCmd(const VelmarCommandContext& context, const std::vector<long>& ids,
                                TraceCharacteristicsMgr* mgr);

  // The names (ignoring case) of the characteristics to delete; unknown names are skipped.
  // 2 when the element is not a list of texts.
  io::ReadError SetFromScript(const ScriptArgInfo& names);

  bool DoIt() override;
  AString GetUndoString() const override { return L"Delete Trace Characteristics"; }
  AString GetScriptCommandName() const override { return L"DeleteTraceCharacteristics"; }
  // The plot's script name, then the current names of the characteristics, in id order given.
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

  const std::vector<long>& GetIDs() const { return m_ids; }

 private:
  std::vector<long> m_ids;
  // The names the characteristics had when the command was done (the script is written after).
  std::map<long, AString> m_names;
  TraceCharacteristicsMgr* m_pMgr;
};
