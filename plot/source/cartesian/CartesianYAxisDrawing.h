#pragma once
// One Y axis (Y1 .. Y4) of a Cartesian curve group: the vertical line along a side of the
// grid (Y1, Y3 left; Y2, Y4 right), ticks pointing away from the grid, a label beside every
// visible major tick, end labels when there is room, and the title turned on its side at the
// outer edge of the strip (cartesian/CartesianAxisParts.h). Clipped to the group's sub-view in
// stacked plots.
#include <vector>

#include "cartesian/CartesianAxisDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API CartesianYAxisDrawing : public CartesianAxisDrawing {
 public:
  // The property server comes from the factory's Y-axis operation, without a factory from the
  // installed maker (CartesianAxisDrawing).
  CartesianYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group,
                        IPlotPropServerFactory* factory = nullptr);

  // --- CartesianAxisDrawing: the x of the axis line, the strip edge touching the grid, or the X
  // axis's origin in a constellation plot.
  float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                          const RECT& strip) const override;
  // Y1 and Y3 stand left of the grid, Y2 and Y4 right.
  bool IsRightAxis() const;

  // Adds the end labels of the visible range y0..y1 when the grid's pixel height has room for
  // three character heights beside the nearest major.
  static void AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels, double y0,
                           double y1, const std::vector<AString>& endLabels, double extent,
                           double charHeight);
};
