#pragma once
// An addition or deletion of trace characteristics under a command: the map change of the
// manager's sources, with their drawings unlinked from every managed document before they
// leave (what they leave behind kept aside) and linked after they come in. It owns the sources
// left outside the map.
#include "kxcore/undo/MapDeltaState.h"
#include "plot/PlotApi.h"

class IPlotDisplayDataManager;
class TraceCharacteristicsDataSource;

class PLOT_API TraceCharacteristicsDeltaState
    : public MapDeltaState<long, TraceCharacteristicsDataSource*> {
 public:
  TraceCharacteristicsDeltaState(Map* sources, IPlotDisplayDataManager* displayMgr);

  void UndoIt() override;
  void RedoIt() override;

 private:
  void DoSourceOp(const Map& sources, bool link) const;

  IPlotDisplayDataManager* m_pDisplayMgr;
};
