// The Cartesian contour plot kind (plot type 7) installs its row into the table of plot kinds
// when the module loads.
#include "contour/CCartesianContourDisplayTypeManager.h"
#include "engine/PlotKinds.h"
#include "plot/CCartesianContourPlotView.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeCartesianContourDisplayTypeManager(IPlotDoc& doc, int,
                                                            DigitalHeirarchyMgr*) {
  return new CCartesianContourDisplayTypeManager(doc);
}

CView* MakeCartesianContourPlotView(IPlotDoc& doc) { return new CCartesianContourPlotView(doc); }

const bool kCartesianContourKindInstalled = [] {
  InstallPlotKind(kPTCartesianContourPlot, PlotKindMakers{&MakeCartesianContourDisplayTypeManager,
                                                          &MakeCartesianContourPlotView});
  return true;
}();

}  // namespace
