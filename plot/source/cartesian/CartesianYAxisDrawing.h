#pragma once
// One Y axis (Y1 .. Y4) of a Cartesian curve group: the vertical line along a side of the
// grid (Y1, Y3 left; Y2, Y4 right), ticks pointing away from the grid, a label beside every
// visible major tick, end labels when there is room, and the title turned on its side at the
// outer edge of the strip. Clipped to the group's sub-view in stacked plots.
#include <memory>
#include <vector>

#include "cartesian/CartesianAxisDrawing.h"
#include "plot/PlotApi.h"

class IPlotPropServerFactory;

class PLOT_API CartesianYAxisDrawing : public CartesianAxisDrawing {
 public:
  using BasePlotDrawing::Draw;
  // The property server comes from the factory's Y-axis operation. The server is made once the
  // drawing is an axis drawing: makers find the axis source through the CartesianAxisDrawing base.
  CartesianYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group,
                        IPlotPropServerFactory& factory);
  // The property server (a CCartesianAxisProperty with the X-axis flag cleared) comes from the
  // installed maker.
  CartesianYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                        IPlotDoc* doc, ICartesianCurveGroup* group);

  AString GetTypeName() const override { return L"Y Axis"; }
  // --- ICartesianDrawing: visited as the Y axis.
  void Accept(ICartesianDrawingVisitor& visitor) const override;
  using BaseCartesianGraphDrawing::Accept;
  // --- ICartesianAxisLayoutDrawing: the source's axis, AXIS_Y1 without a source.
  CartesianAxisType GetAxisType() const override { return GetSourceAxisType(AXIS_Y1); }

  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;

  // --- IProbeHitProvider: as the X axis, within the clip of the group's sub-view.
  std::unique_ptr<IPlotProbeHit> ProbeForScreen(int x, int y, CScreen3DDevice* device,
                                                IPlotRefreshContext& context) override;

  // --- ICartesianAxisLayoutDrawing
  // size: the strip width; labelWidth: the widest label; overhang: half the larger of the
  // first and last label heights (all logical). True when the title is shown.
  bool GetRequiredLayoutSize(IDraw3DDevice* device, const IPlotRefreshContext& view, int& size,
                             int& labelWidth, int& overhang) override;
  bool GetLabelsInGrid(IPlotRefreshContext& view, const RECT& grid, const RECT& strip,
                       RECT& labels) const override;

  // --- CartesianAxisDrawing: the x of the axis line, the strip edge touching the grid, or the X
  // axis's origin in a constellation plot.
  float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                          const RECT& strip) const override;
  // Y1 and Y3 stand left of the grid, Y2 and Y4 right.
  bool IsRightAxis() const;
  // Whether the line runs through the X axis's origin with the X axis through Y's zero (a
  // constellation plot): where both stand inside the grid the X axis labels the origin alone.
  virtual bool CrossesXAxisAtOrigin() const;

  // Adds the end labels of the visible range y0..y1 when the grid's pixel height has room for
  // three character heights beside the nearest major.
  static void AddEndLabels(std::vector<double>& majors, std::vector<AString>& labels, double y0,
                           double y1, const std::vector<AString>& endLabels, double extent,
                           double charHeight);
};
