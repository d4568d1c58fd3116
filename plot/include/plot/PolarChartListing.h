#pragma once
// What a host reads of a polar chart's model in one call, for its listings: the plot type, the
// radii of the rho circles on the unit disc, the texts of the circle axis's labels and each
// curve's data ranges (angle in x, magnitude in y; real and imaginary part swapped on a
// radiation pattern). The settings themselves are the chart's attributes.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"

class IDisplayTypeManager;

struct PolarChartCurveRanges {
  long drawingID = 0;
  long sourceID = 0;
  double xMin = 0.0;
  double xMax = 1.0;
  double yMin = 0.0;
  double yMax = 1.0;
};

struct PolarChartListing {
  int plotType = 0;
  // Empty when the rho range or spacing gives no circles.
  std::vector<double> majorRadii;
  std::vector<double> minorRadii;
  std::vector<AString> angleTexts;
  // In drawing-id order.
  std::vector<PolarChartCurveRanges> curves;
};

// False, with the listing empty, when the manager is not a polar chart's.
PLOT_API bool GetPolarChartListing(IDisplayTypeManager& manager, PolarChartListing& out);
