/*
 * Wraps the map change of an addition or deletion in calls that take the drawings out before a
 * source leaves the map and bring them back once it is in again. Undo runs the same steps with
 * inserted and removed items swapped.
 */
#include "tracechardata/TraceCharacteristicsDeltaState.h"

#include "plot/IPlotDisplayDataManager.h"
#include "tracechardata/TraceCharacteristicsDataSource.h"

TraceCharacteristicsDeltaState::TraceCharacteristicsDeltaState(Map* sources,
                                                               IPlotDisplayDataManager* displayMgr)
    : MapDeltaState(sources, 0), m_pDisplayMgr(displayMgr) {
  SetOwnsValues(true);
}

void TraceCharacteristicsDeltaState::RedoIt() {
  DoSourceOp(GetRemovedItems(), false);
  MapDeltaState::RedoIt();
  DoSourceOp(GetInsertedItems(), true);
}

void TraceCharacteristicsDeltaState::UndoIt() {
  DoSourceOp(GetInsertedItems(), false);
  MapDeltaState::UndoIt();
  DoSourceOp(GetRemovedItems(), true);
}

void TraceCharacteristicsDeltaState::DoSourceOp(const Map& sources, bool link) const {
  // Without a display manager only the map changes.
  if (!m_pDisplayMgr) return;
  for (const auto& [id, source] : sources)
    m_pDisplayMgr->DoSourceOp(*source, link ? IPlotDisplayDataManager::kBringBackSource
                                            : IPlotDisplayDataManager::kTakeOutSource);
}
