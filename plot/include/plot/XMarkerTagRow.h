#pragma once
// One intersection tag of a rectangular plot as a listing shows it: the x-marker and the curve
// it joins, its text, the side of its crossing it sits on and its box, laid out for a view as
// the annotation drawing would draw it.
#include <vector>

#include "kxcore/string/AString.h"
#include "plot/PlotApi.h"
#include "win32/WinTypes.h"

class IPlotDoc;
class IPlotRefreshContext;

struct PLOT_API XMarkerTagRow {
  AString xMarker;
  AString curve;
  AString text;
  // 0 left of its crossing, 1 right.
  int side = 0;
  // Device pixels, y up: top is the larger y.
  RECT box{0, 0, 0, 0};
  // False when the reference x-marker has no tag on the same curve (the tag is not drawn).
  bool shown = true;
};

// The tags of the plot's x-markers in the view, group by group in the mediator's order (x-marker
// by x-marker, each in its vertical order); empty for a plot without a Cartesian curve group or
// with more than two x-markers (reported).
PLOT_API std::vector<XMarkerTagRow> ListXMarkerTags(IPlotDoc& doc, IPlotRefreshContext& view);
