#pragma once
// The real axis of a Nyquist plot: a Cartesian X axis (an axis drawing with the X axis's part)
// whose line runs through Im = 0 (kept at the grid's nearest edge when the origin is out of view),
// whose name carries no unit, and which labels the data's extents after it is drawn
// (nyquist/NyquistAxisParts.h).
#include "cartesian/CartesianAxisDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API NyquistXAxisDrawing : public CartesianAxisDrawing {
 public:
  // As a Cartesian X axis: the property server from the factory's X-axis operation, without
  // a factory from the installed maker.
  NyquistXAxisDrawing(long drawingID, CartesianLineAxisDataSource* source, float depth,
                      IPlotDoc* doc, ICartesianCurveGroup* group,
                      IPlotPropServerFactory* factory = nullptr);
  ~NyquistXAxisDrawing() override;

  // The manual title, else "Re".
  AString GetName() const override;
  // The y of Y1's zero, the grid's bottom edge when the group cannot place it.
  float GetAxisPositionIn(IPlotRefreshContext& context, const RECT& grid,
                          const RECT& strip) const override;
  // The Cartesian axis, then the labels of the data's extents on it.
  using BasePlotDrawing::Draw;
  bool Draw(IDraw3DDevice* device, IPlotRefreshContext* context, bool opaquePass) override;
};
