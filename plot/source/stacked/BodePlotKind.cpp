// The Bode plot kind (plot type 20) installs its row into the table of plot kinds when the module
// loads.
#include "engine/PlotKinds.h"
#include "plot/BodePlotView.h"
#include "plot/PlotType.h"
#include "stacked/BodeDisplayTypeManager.h"

namespace {

IDisplayTypeManager* MakeBodeDisplayTypeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new BodeDisplayTypeManager(doc);
}

CView* MakeBodePlotView(IPlotDoc& doc) { return new BodePlotView(doc); }

const bool kBodeKindInstalled = [] {
  InstallPlotKind(kPTBodePlot, PlotKindMakers{&MakeBodeDisplayTypeManager, &MakeBodePlotView});
  return true;
}();

}  // namespace
