#pragma once
// Deletes every trace characteristic of the plot; with none it deletes nothing and succeeds.
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class TraceCharacteristicsMgr;

class PLOT_API DeleteAllTraceCharacteristicsCmd : public VelmarCommand {
 public:
  DeleteAllTraceCharacteristicsCmd(const VelmarCommandContext& context,
                                   TraceCharacteristicsMgr* mgr);

  bool DoIt() override;
  AString GetUndoString() const override { return L"Clear All Trace Characteristics"; }
  AString GetScriptCommandName() const override { return L"ClearAllTraceCharacteristics"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  TraceCharacteristicsMgr* m_pMgr;
};
