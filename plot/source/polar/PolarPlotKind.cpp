// The polar family (plot types 2, 3 and 4) installs its rows into the table of plot kinds when
// the module loads.
#include "engine/PlotKinds.h"
#include "plot/PlotType.h"
#include "plot/PolarPlotView.h"
#include "polar/PolarDisplayTypeManager.h"

namespace {

IDisplayTypeManager* MakePolarDisplayTypeManager(IPlotDoc& doc, int plotType,
                                                 DigitalHeirarchyMgr*) {
  return new PolarDisplayTypeManager(doc, plotType);
}

CView* MakePolarPlotView(IPlotDoc& doc) { return new PolarPlotView(doc); }

const bool kPolarKindInstalled = [] {
  const PlotKindMakers makers{&MakePolarDisplayTypeManager, &MakePolarPlotView};
  for (int plotType : {kPTPolarPlot, kPTRadiationPatternPlot, kPTSmithChartPlot})
    InstallPlotKind(plotType, makers);
  return true;
}();

}  // namespace
