#pragma once
// The X axis of a Cartesian curve group: the line along the bottom edge of the group's grid,
// minor and major ticks hanging below it, a label under every visible major tick, end labels
// at the ends of the visible range when there is room, and the title under the labels
// (cartesian/CartesianAxisParts.h). It measures the strip it needs for the layout, answers
// probes on its line, ticks and texts, and in a constellation plot follows the data origin of
// Y1.
#include <vector>

#include "cartesian/CartesianAxisDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API CartesianXAxisDrawing : public CartesianAxisDrawing {
 public:
  // The property server comes from the factory's X-axis operation, without a factory from the
  // installed maker (CartesianAxisDrawing).
  CartesianXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group,
                        IPlotPropServerFactory* factory = nullptr);

  // --- CartesianAxisDrawing: the y of the axis line, the top of the axis strip, or Y1's origin in
  // a constellation plot.
  float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                          const RECT& strip) const override;

  // Adds the labels of the visible range's ends to the major values (in order) when the grid
  // has room for them: W is the grid's pixel width, H the widest label's length.
  static void AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels, double x0,
                           double x1, const std::vector<AString>& endLabels, double W, double H,
                           double startLabelLength);
};
