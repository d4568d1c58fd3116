// The plot-kind table: plot type -> the makers of its display-type manager and view. Each plot
// kind adds its rows to kBuiltInKinds.
#include <map>

#include "engine/PlotKindMakers.h"
#include "engine/PlotKinds.h"

namespace {

struct KindRow {
  int plotType;
  PlotKindMakers makers;
};

// Not yet: the other plot kinds add their rows here («Bode plots», «eye diagram plots»,
// «stacked plots», «digital waveform plots», «polar charts drawn», «Nyquist plots»,
// «Cartesian contour plots», «Smith contours and keys», «data table view»); until then their plot
// types are unknown (no display-type manager, no view).
const KindRow kBuiltInKinds[] = {
    {1, {&MakeCartesianDisplayTypeManager, &MakeCartesianPlotView}},
    {6, {&MakeCartesianDisplayTypeManager, &MakeCartesianPlotView}},
};

std::map<int, PlotKindMakers>& Overrides() {
  static std::map<int, PlotKindMakers> overrides;
  return overrides;
}

}  // namespace

const PlotKindMakers* FindPlotKind(int plotType) {
  auto it = Overrides().find(plotType);
  if (it != Overrides().end()) return &it->second;
  for (const KindRow& row : kBuiltInKinds)
    if (row.plotType == plotType && row.makers.makeManager && row.makers.makeView)
      return &row.makers;
  return nullptr;
}

void SetPlotKindOverride(int plotType, const PlotKindMakers* makers) {
  if (makers && makers->makeManager && makers->makeView)
    Overrides()[plotType] = *makers;
  else
    Overrides().erase(plotType);
}

void ResetPlotKindOverrides() { Overrides().clear(); }
