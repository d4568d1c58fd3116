#pragma once
// One text an axis of a rectangular plot drew in a view, a tick label or the axis title, as a
// listing shows it: the axis, the text and its box as drawn.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDoc;
class IPlotRefreshContext;

struct PLOT_API AxisTextRow {
  // 0 X, 1 to 4 Y1 to Y4; 5 the angle axis of a polar chart (PolarChartListing.h).
  int axis = 0;
  AString text;
  // Device pixels, y up: top is the larger y.
  RECT box{0, 0, 0, 0};
  // The axis title rather than a tick label.
  bool title = false;
};

// The texts the plot's axes drew in the view's last paint, axis by axis (X first), each axis's
// in drawing order; empty for a plot without axes or before a paint.
PLOT_API std::vector<AxisTextRow> ListAxisTexts(const IPlotDoc& doc,
                                                const IPlotRefreshContext& view);
