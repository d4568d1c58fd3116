#pragma once
// What a host reads of a polar chart's model in one call, for its listings: the plot type, the
// radii of the rho circles on the unit disc, the texts of the circle axis's labels and each
// curve's data ranges (angle in x, magnitude in y; real and imaginary part swapped on a
// radiation pattern). The settings themselves are the chart's attributes; the radial axis's as
// the chart shows them, with the range of its own curves (the plots of a report share the
// settings, not the range).
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IDisplayTypeManager;
class IPlotDoc;
class IPlotRefreshContext;
class PolarRhoAxisAttribute;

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
  // Kept by the chart; good until the chart changes. Null without the grid source.
  const PolarRhoAxisAttribute* rho = nullptr;
  // Empty when the rho range or spacing gives no circles.
  std::vector<double> majorRadii;
  std::vector<double> minorRadii;
  std::vector<AString> angleTexts;
  // In drawing-id order.
  std::vector<PolarChartCurveRanges> curves;
};

// False, with the listing empty, when the manager is not a polar chart's.
PLOT_API bool GetPolarChartListing(IDisplayTypeManager& manager, PolarChartListing& out);

// An angle label the chart's circle axis drew: its text and its box as drawn (device pixels,
// y up: top is the larger y).
struct PolarChartLabel {
  AString text;
  RECT box{0, 0, 0, 0};
};

// The angle labels of the view's last paint, in drawing order; none for a plot that is no
// polar chart or before a paint.
PLOT_API std::vector<PolarChartLabel> ListPolarAngleLabels(const IPlotDoc& doc,
                                                           const IPlotRefreshContext& view);
