// The stacked plot kind (plot type 21) installs its row into the table of plot kinds when the
// module loads.
#include "engine/PlotKinds.h"
#include "plot/PlotType.h"
#include "plot/StackedView.h"
#include "stacked/StackedDisplayTypeManager.h"

namespace {

IDisplayTypeManager* MakeStackedDisplayTypeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new StackedDisplayTypeManager(doc);
}

CView* MakeStackedView(IPlotDoc& doc) { return new StackedView(doc); }

const bool kStackedKindInstalled = [] {
  InstallPlotKind(kPTStackedPlot, PlotKindMakers{&MakeStackedDisplayTypeManager, &MakeStackedView});
  return true;
}();

}  // namespace
