#pragma once
// Snapping the pointer onto something of a plot: views, mediators, curve groups and marker
// drawings answer it.
#include "plot/CPlotSnappedData.h"
#include "plot/PlotApi.h"

class IPlotRefreshContext;

class PLOT_API IPlotSnapEngine {
 public:
  virtual ~IPlotSnapEngine();
  // x, y in screen pixels (y down).
  virtual CPlotSnappedData Snap(int x, int y, IPlotRefreshContext& context) = 0;
  // Engines that snap in x only override it; the default reports that it is missing and
  // answers an empty record.
  virtual CPlotSnappedData SnapToXInScreenCoords(int x, int y, IPlotRefreshContext& context);
};
