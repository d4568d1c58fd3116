// The rectangular plot kind (plot types 1 and 6) installs its rows into the table of plot
// kinds when the module loads.
#include "cartesian/CartesianDisplayTypeManager.h"
#include "engine/PlotKinds.h"
#include "plot/CartesianPlotView.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeCartesianDisplayTypeManager(IPlotDoc& doc, int plotType,
                                                     DigitalHeirarchyMgr*) {
  return new CartesianDisplayTypeManager(doc, static_cast<PlotType>(plotType));
}

CView* MakeCartesianPlotView(IPlotDoc& doc) { return new CartesianPlotView(doc); }

const bool kCartesianKindInstalled = [] {
  const PlotKindMakers makers{&MakeCartesianDisplayTypeManager, &MakeCartesianPlotView};
  InstallPlotKind(kPTCartesianPlot, makers);
  InstallPlotKind(kPTConstellationPlot, makers);
  return true;
}();

}  // namespace
