#pragma once
// The host command that gives an existing point marker a new state under undo. It keeps its own
// copy of the new state, so that its script arguments stay readable while it is on the undo
// stack.
#include <memory>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class CMarkerDataSource;
class PlotDisplayDataManager;

class PLOT_API CEditMarkerCmd : public VelmarCommand {
 public:
  CEditMarkerCmd(PlotDisplayDataManager& dataMgr, long markerID, const CMarkerDataSource& newState);
  ~CEditMarkerCmd() override;

  // False, changing nothing, when the marker is gone.
  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"EditMarker"; }
  AString GetUndoString() const override;
  // Nothing when the marker is gone.
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  CMarkerDataSource* FindMarker() const;

  PlotDisplayDataManager& m_dataMgr;
  long m_markerID;
  std::unique_ptr<CMarkerDataSource> m_pNewState;
  AString m_plotName;
};
