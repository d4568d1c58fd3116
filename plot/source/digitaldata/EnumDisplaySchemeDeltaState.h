#pragma once
// The undo of a change to which traces have enum display schemes: the schemes present after
// the change and those present before it, by trace id, over the scheme manager's own map.
// Undo takes the after-schemes out of the map and puts the before-schemes back; redo the
// reverse. When the state goes it deletes the schemes the map no longer holds: the
// before-schemes while the change stands, the after-schemes once it was undone.
#include <cstdint>
#include <map>

#include "kxcore/undo/MapDeltaState.h"
#include "plot/PlotApi.h"

class EnumDisplayScheme;

class PLOT_API EnumDisplaySchemeDeltaState : public MapDeltaState<long, EnumDisplayScheme*> {
 public:
  // The map must outlive every undo and redo of the state.
  explicit EnumDisplaySchemeDeltaState(Map* schemes, int changeDone = 0);
  ~EnumDisplaySchemeDeltaState() override;

  // The scheme the change puts under the trace id (after) or takes away (before).
  void RecordAfter(long trDefID, EnumDisplayScheme* scheme);
  void RecordBefore(long trDefID, EnumDisplayScheme* scheme);

 private:
  void Record(long trDefID, EnumDisplayScheme* scheme, bool after);

  // Each recorded scheme's serial number, to tell at the end whether it still exists.
  std::map<const EnumDisplayScheme*, std::uint64_t> m_serials;
};
