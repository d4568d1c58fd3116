#pragma once
// An imaginary axis of a Nyquist plot: a Cartesian Y axis (an axis drawing with a Y axis's part)
// whose line runs through Re = 0 (kept at the grid's nearest edge when the origin is out of view),
// whose name carries no unit, and which labels the data's extents after it is drawn
// (nyquist/NyquistAxisParts.h).
#include "cartesian/CartesianAxisDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API NyquistYAxisDrawing : public CartesianAxisDrawing {
 public:
  // As a Cartesian Y axis: the property server from the factory's Y-axis operation, without
  // a factory from the installed maker.
  NyquistYAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                      IPlotDoc* doc, ICartesianCurveGroup* group,
                      IPlotPropServerFactory* factory = nullptr);
  ~NyquistYAxisDrawing() override;

  // The manual title, else "Im".
  AString GetName() const override;
  // The x of the X axis's zero, the grid's left edge when the group cannot place it.
  float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                          const RECT& strip) const override;
  // The Cartesian axis, then the labels of the data's extents on it.
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
  // Always: the real axis runs through Im = 0.
  bool CrossesXAxisAtOrigin() const override { return true; }
};
