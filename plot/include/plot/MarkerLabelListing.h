#pragma once
// The labels the plot's point markers drew in a view, as a listing shows them: the marker's name
// and the label's box as drawn.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDoc;
class IPlotRefreshContext;

struct PLOT_API MarkerLabelRow {
  AString name;
  // Device pixels, y up: top is the larger y.
  RECT box{0, 0, 0, 0};
};

// The labels of the view's last paint in drawing-id order; a marker whose label was not drawn
// (hidden, or outside its curve group) has none.
PLOT_API std::vector<MarkerLabelRow> ListMarkerLabels(const IPlotDoc& doc,
                                                      const IPlotRefreshContext& view);
