// The makers of the rectangular plot kind (plot types 1 and 6) for the table of plot kinds.
#include "cartesian/CartesianDisplayTypeManager.h"
#include "engine/PlotKindMakers.h"
#include "plot/CartesianPlotView.h"

IDisplayTypeManager* MakeCartesianDisplayTypeManager(IPlotDoc& doc, int plotType,
                                                     DigitalHeirarchyMgr*) {
  return new CartesianDisplayTypeManager(doc, static_cast<PlotType>(plotType));
}

CView* MakeCartesianPlotView(IPlotDoc& doc) { return new CartesianPlotView(doc); }
