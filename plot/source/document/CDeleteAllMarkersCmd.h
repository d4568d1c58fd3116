#pragma once
// The host command that deletes every marker and delta marker of a plot, and every x-marker but
// the current one, under undo.
#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class PlotDisplayDataManager;

class PLOT_API CDeleteAllMarkersCmd : public VelmarCommand {
 public:
  explicit CDeleteAllMarkersCmd(PlotDisplayDataManager& dataMgr);
  ~CDeleteAllMarkersCmd() override;

  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"ClearAllMarkers"; }
  AString GetUndoString() const override;
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  PlotDisplayDataManager& m_dataMgr;
  AString m_plotName;
};
