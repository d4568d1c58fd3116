#pragma once
// The host command that deletes drawings' data sources (the selection, a note, a marker ...)
// under undo. Its script argument names the deleted markers and delta markers.
#include <vector>

#include "kxcore/command/VelmarCommand.h"
#include "kxcore/string/AString.h"

class IPlotOwner;
class PlotDisplayDataManager;

class CDeleteDataSourceCmd : public VelmarCommand {
 public:
  CDeleteDataSourceCmd(const std::vector<long>& ids, IPlotOwner* owner,
                       PlotDisplayDataManager& dataMgr);

  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"DeleteDrawing"; }
  AString GetUndoString() const override { return L"Delete Drawing"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  PlotDisplayDataManager& m_dataMgr;
  std::vector<long> m_ids;
  // Taken when the command is made: once deleted, the sources are no longer listed.
  std::vector<AString> m_markerNames;
};
