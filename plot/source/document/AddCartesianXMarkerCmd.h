#pragma once
// The host command that adds an x-marker under undo; on a digital plot the new x-marker also
// becomes current, under the same command. Its script arguments are the plot name, the
// x-marker's name and its x as a number, which the scripted add reads back.
#include <memory>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class CartesianXMarkerDataSource;
class PlotDisplayDataManager;

class PLOT_API AddCartesianXMarkerCmd : public VelmarCommand {
 public:
  AddCartesianXMarkerCmd(std::unique_ptr<CartesianXMarkerDataSource> xMarker,
                         PlotDisplayDataManager& dataMgr);
  ~AddCartesianXMarkerCmd() override;

  bool DoIt() override;
  AString GetScriptCommandName() const override;
  AString GetUndoString() const override { return L"Add X Marker"; }
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  // Ours until it is added; the data manager's from then on.
  std::unique_ptr<CartesianXMarkerDataSource> m_pXMarker;
  const CartesianXMarkerDataSource* m_pAdded;
  PlotDisplayDataManager& m_dataMgr;
  AString m_plotName;
};
