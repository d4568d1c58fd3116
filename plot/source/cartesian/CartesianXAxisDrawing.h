#pragma once
// The X axis of a Cartesian curve group: the line along the bottom edge of the group's grid,
// minor and major ticks hanging below it, a label under every visible major tick, end labels
// at the ends of the visible range when there is room, and the title under the labels. It
// measures the strip it needs for the layout, answers probes on its line, ticks and texts, and
// in a constellation plot follows the data origin of Y1.
#include <vector>

#include "cartesian/CartesianAxisDrawing.h"
#include "plot/PlotApi.h"

class IPlotPropServerFactory;

class PLOT_API CartesianXAxisDrawing : public CartesianAxisDrawing {
 public:
  using BasePlotDrawing::Draw;
  // The property server comes from the factory's X-axis operation. The server is made once the
  // drawing is an axis drawing: makers find the axis source through the CartesianAxisDrawing base.
  CartesianXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group,
                        IPlotPropServerFactory& factory);
  // The property server (a CCartesianAxisProperty with the X-axis flag set) comes from the
  // installed maker.
  CartesianXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group);

  AString GetTypeName() const override { return L"X Axis"; }
  // --- ICartesianDrawing: visited as the X axis.
  void Accept(ICartesianDrawingVisitor& visitor) const override;
  using BaseCartesianGraphDrawing::Accept;
  // --- ICartesianAxisLayoutDrawing: the source's axis, AXIS_X without a source.
  CartesianAxisType GetAxisType() const override { return GetSourceAxisType(AXIS_X); }

  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;

  // --- ICartesianAxisLayoutDrawing
  // size: the strip height (logical); labelWidth: the widest major label (pixels); overhang:
  // how far labels reach beyond the grid's sides (logical). True when the title is shown.
  bool GetRequiredLayoutSize(IDraw3DDevice* device, const IPlotRefreshContext& view, int& size,
                             int& labelWidth, int& overhang) override;

  bool GetLabelsInGrid(IPlotRefreshContext& view, const RECT& grid, const RECT& strip,
                       RECT& labels) const override;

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
