// The plot-kind table: plot type -> the makers of its display-type manager and view. Each plot
// kind installs its rows when the module loads; tests put rows over them.
#include <map>

#include "engine/PlotKinds.h"
#include "plot/PlotType.h"

namespace {

// Each plot kind installs its row; a plot type without one is unknown (no display-type
// manager, no view).
std::map<int, PlotKindMakers>& InstalledKinds() {
  static std::map<int, PlotKindMakers> kinds;
  return kinds;
}

std::map<int, PlotKindMakers>& Overrides() {
  static std::map<int, PlotKindMakers> overrides;
  return overrides;
}

}  // namespace

const PlotKindMakers* FindPlotKind(int plotType) {
  auto it = Overrides().find(plotType);
  if (it != Overrides().end()) return &it->second;
  it = InstalledKinds().find(plotType);
  return it != InstalledKinds().end() ? &it->second : nullptr;
}

bool IsPlotTypeBuilt(int plotType) { return FindPlotKind(plotType) != nullptr; }

void InstallPlotKind(int plotType, const PlotKindMakers& makers) {
  if (makers.makeManager && makers.makeView) InstalledKinds()[plotType] = makers;
}

void SetPlotKindOverride(int plotType, const PlotKindMakers* makers) {
  if (makers && makers->makeManager && makers->makeView)
    Overrides()[plotType] = *makers;
  else
    Overrides().erase(plotType);
}

void ResetPlotKindOverrides() { Overrides().clear(); }
