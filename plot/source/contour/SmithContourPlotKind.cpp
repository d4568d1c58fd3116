// The Smith contour plot kind (plot type 8) installs its row into the table of plot kinds when
// the module loads.
#include "contour/CSmithContourDisplayTypeManager.h"
#include "engine/PlotKinds.h"
#include "plot/CSmithContourPlotView.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeSmithContourDisplayTypeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new CSmithContourDisplayTypeManager(doc);
}

CView* MakeSmithContourPlotView(IPlotDoc& doc) { return new CSmithContourPlotView(doc); }

const bool kSmithContourKindInstalled = [] {
  InstallPlotKind(kPTSmithContourPlot,
                  PlotKindMakers{&MakeSmithContourDisplayTypeManager, &MakeSmithContourPlotView});
  return true;
}();

}  // namespace
