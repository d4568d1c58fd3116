#pragma once
// The real axis of a Nyquist plot: a Cartesian X axis whose line runs through Im = 0 (kept at
// the grid's nearest edge when the origin is out of view), whose name carries no unit, and which
// labels the data's extents after it is drawn (nyquist/NyquistAxisParts.h).
#include "cartesian/CartesianXAxisDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API NyquistXAxisDrawing : public CartesianXAxisDrawing {
 public:
  using CartesianXAxisDrawing::CartesianXAxisDrawing;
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
