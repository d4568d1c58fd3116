#pragma once
// Adds every eye measurement of the owner's function catalogue to an eye diagram, in one
// command.
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class TraceCharacteristicsMgr;

class PLOT_API AddAllEyeMeasurementsCmd : public VelmarCommand {
 public:
  AddAllEyeMeasurementsCmd(const VelmarCommandContext& context, TraceCharacteristicsMgr* mgr);

  // False, adding nothing, on a plot that is not an eye diagram.
  bool DoIt() override;
  AString GetUndoString() const override { return L"Add All Eye Measurements"; }
  AString GetScriptCommandName() const override { return L"AddAllEyeMeasurements"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  TraceCharacteristicsMgr* m_pMgr;
};
