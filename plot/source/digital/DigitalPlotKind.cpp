// The digital waveform plot kind (plot type 24) installs its row into the table of plot kinds
// when the module loads.
#include "digital/DigitalDisplayTypeManager.h"
#include "engine/PlotKinds.h"
#include "plot/DigitalView.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeDigitalDisplayTypeManager(IPlotDoc& doc, int,
                                                   DigitalHeirarchyMgr* hierarchy) {
  return new DigitalDisplayTypeManager(doc, hierarchy);
}

CView* MakeDigitalView(IPlotDoc& doc) { return new DigitalView(doc); }

const bool kDigitalKindInstalled = [] {
  InstallPlotKind(kPTDigitalPlot, PlotKindMakers{&MakeDigitalDisplayTypeManager, &MakeDigitalView});
  return true;
}();

}  // namespace
