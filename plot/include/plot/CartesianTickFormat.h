#pragma once
// The tick format a view's layout chose for one axis of a Cartesian curve group, as the host
// reads it back: the spacing of the labelled ticks (SI), and the field width and precision the
// labels are written with.
#include "plot/PlotApi.h"

class PlotAttributeServer;

struct CartesianTickFormat {
  double m_tickSpacing = 0.0;
  int m_fieldWidth = -1;
  int m_precision = -1;
};

// The format published under the group's sub-view id in the view's server for the axis (0 X,
// 1 to 4 Y1 to Y4); false, `format` untouched, when the layout chose none for it.
PLOT_API bool GetCartesianTickFormat(const PlotAttributeServer& viewServer, long groupID,
                                     int axisIndex, CartesianTickFormat& format);
