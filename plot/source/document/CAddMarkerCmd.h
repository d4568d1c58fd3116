#pragma once
// The host command that adds a point marker under undo. Its script arguments are the plot name
// and the name, position and value arguments that the scripted AddMarker reads back.
#include <memory>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class CMarkerDataSource;
class IPlotOwner;
class PlotDisplayDataManager;

class PLOT_API CAddMarkerCmd : public VelmarCommand {
 public:
  CAddMarkerCmd(const CMarkerDataSource& marker, PlotDisplayDataManager& dataMgr);
  ~CAddMarkerCmd() override;

  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"AddMarker"; }
  AString GetUndoString() const override;
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  // Ours until it is added; the data manager's from then on.
  std::unique_ptr<CMarkerDataSource> m_pMarker;
  const CMarkerDataSource* m_pAdded;
  PlotDisplayDataManager& m_dataMgr;
  AString m_plotName;
};
