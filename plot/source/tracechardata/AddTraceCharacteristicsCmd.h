#pragma once
// Adds one trace characteristic to the plot, from the dialog's definition or from a script.
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "kxcore/io/ReadError.h"
#include "plot/PlotApi.h"
#include "tracechardata/TraceCharacteristicsParameters.h"

class TraceCharacteristicsMgr;

class PLOT_API AddTraceCharacteristicsCmd : public VelmarCommand {
 public:
  AddTraceCharacteristicsCmd(const VelmarCommandContext& context,
                             const TraceCharacteristicsParameters& definition,
                             TraceCharacteristicsMgr* mgr);
  // An empty definition, to be filled by SetFromScript.
  AddTraceCharacteristicsCmd(const VelmarCommandContext& context, TraceCharacteristicsMgr* mgr);

  io::ReadError SetFromScript(const AString& functionName, const ScriptArgInfo& args,
                              const ScriptArgInfo& range);

  bool DoIt() override;
  AString GetUndoString() const override { return L"Add Trace Characteristics"; }
  AString GetScriptCommandName() const override { return L"AddTraceCharacteristics"; }
  // The plot's script name, then the function name, the argument texts and the range; the
  // characteristic's name is not part of it, so a replay names it afresh.
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  TraceCharacteristicsParameters m_definition;
  TraceCharacteristicsMgr* m_pMgr;
};
