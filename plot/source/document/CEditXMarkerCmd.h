#pragma once
// The host command that moves (or renames) an existing x-marker under undo. It keeps its own
// copy of the new state, so that its script arguments stay readable while it is on the undo
// stack.
#include <memory>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;
class PlotDisplayDataManager;

class PLOT_API CEditXMarkerCmd : public VelmarCommand {
 public:
  CEditXMarkerCmd(PlotDisplayDataManager& dataMgr, long xMarkerID,
                  const CartesianXMarkerDataSource& newState);
  ~CEditXMarkerCmd() override;

  // False, changing nothing, when the x-marker is gone.
  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"EditCartesianXMarker"; }
  AString GetUndoString() const override;
  // Nothing when the x-marker is gone.
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  CartesianXMarkerDataSource* FindXMarker() const;

  PlotDisplayDataManager& m_dataMgr;
  long m_xMarkerID;
  std::unique_ptr<CartesianXMarkerDataSource> m_pNewState;
  AString m_plotName;
};
