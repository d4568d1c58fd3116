#pragma once
// The host command that adds a delta marker, and those of its two markers that the plot does
// not have yet, under undo.
#include <memory>

#include "kxcore/command/VelmarCommand.h"
#include "plot/PlotApi.h"

class CDeltaMarkerDataSource;
class CMarkerDataSource;
class PlotDisplayDataManager;

class PLOT_API CAddDeltaMarkerCmd : public VelmarCommand {
 public:
  CAddDeltaMarkerCmd(const CDeltaMarkerDataSource& delta, const CMarkerDataSource& first,
                     const CMarkerDataSource& second, PlotDisplayDataManager& dataMgr);
  ~CAddDeltaMarkerCmd() override;

  bool DoIt() override;
  AString GetScriptCommandName() const override { return L"AddDeltaMarker"; }
  AString GetUndoString() const override;
  void GetScriptArguments(std::vector<ScriptArgInfo>& args) const override;

 private:
  // Each is ours until it is added (a reused marker never is).
  std::unique_ptr<CDeltaMarkerDataSource> m_pDelta;
  std::unique_ptr<CMarkerDataSource> m_pFirst;
  std::unique_ptr<CMarkerDataSource> m_pSecond;
  const CMarkerDataSource* m_pFirstView;
  const CMarkerDataSource* m_pSecondView;
  PlotDisplayDataManager& m_dataMgr;
  AString m_plotName;
};
