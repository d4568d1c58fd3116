#pragma once
#include "plot/PlotApi.h"

// The plot type: the integer the host gives when it initialises a plot. Any int value may be
// held; every type the module knows is named here, and the code compares by these names.
enum PlotType : int {
  kPTCartesianPlot = 1,  // the rectangular plot
  kPTPolarPlot = 2,
  kPTRadiationPatternPlot = 3,
  kPTSmithChartPlot = 4,
  kEyeDiagramPlot = 5,
  kPTConstellationPlot = 6,  // the rectangular plot drawn as points
  kPTCartesianContourPlot = 7,
  kPTSmithContourPlot = 8,
  kPTBodePlot = 20,
  kPTStackedPlot = 21,
  kPTViewlessPlot = 22,  // known to the host, no kind here: real curves, no view
  kPTNyquistPlot = 23,
  kPTDigitalPlot = 24,
  kPTDataTable = 25,
  kPTPMFEyeDiagramPlot = 26,
  kPTNoPlotType = 99,  // what a plot without a display-type manager answers
};

// Whether the module builds a kind of plot for the type: InitPlot of any other type answers
// false, and a host that asks for one anyway commits a programming error the module checks.
PLOT_API bool IsPlotTypeBuilt(int plotType);
