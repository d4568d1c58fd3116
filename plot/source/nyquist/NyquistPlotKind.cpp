// The Nyquist plot kind (plot type 23) installs its row into the table of plot kinds when the
// module loads.
#include "engine/PlotKinds.h"
#include "nyquist/NyquistDisplayTypeManager.h"
#include "plot/NyquistPlotView.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeNyquistDisplayTypeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new NyquistDisplayTypeManager(doc);
}

CView* MakeNyquistPlotView(IPlotDoc& doc) { return new NyquistPlotView(doc); }

const bool kNyquistKindInstalled = [] {
  InstallPlotKind(kPTNyquistPlot, {&MakeNyquistDisplayTypeManager, &MakeNyquistPlotView});
  return true;
}();

}  // namespace
