// The eye-diagram plot kinds (transient, plot type 5, and statistical, plot type 26) install
// their rows into the table of plot kinds when the module loads.
#include "engine/PlotKinds.h"
#include "eye/EyeDiagramDisplayTypeManager.h"
#include "plot/EyeDiagramPlotView.h"
#include "plot/PlotType.h"

namespace {

IDisplayTypeManager* MakeEyeDisplayTypeManager(IPlotDoc& doc, int, DigitalHeirarchyMgr*) {
  return new EyeDiagramDisplayTypeManager(doc);
}

CView* MakeEyePlotView(IPlotDoc& doc) { return new EyeDiagramPlotView(doc); }

const bool kEyeKindsInstalled = [] {
  for (int plotType : {kEyeDiagramPlot, kPTPMFEyeDiagramPlot})
    InstallPlotKind(plotType, PlotKindMakers{&MakeEyeDisplayTypeManager, &MakeEyePlotView});
  return true;
}();

}  // namespace
