#pragma once
// An imaginary axis of a Nyquist plot: a Cartesian Y axis whose line runs through Re = 0 (kept
// at the grid's nearest edge when the origin is out of view) and whose name carries no unit.
#include "cartesian/CartesianYAxisDrawing.h"
#include "nyquist/NyquistAxisDrawing.h"
#include "plot/PlotApi.h"

// Instantiated in the source; the Cartesian axis is complete here, so the instantiation takes
// its (exported) visibility from it.
extern template class NyquistAxisDrawing<CartesianYAxisDrawing, false>;

class PLOT_API NyquistYAxisDrawing : public NyquistAxisDrawing<CartesianYAxisDrawing, false> {
 public:
  using NyquistAxisDrawing::NyquistAxisDrawing;
  ~NyquistYAxisDrawing() override;

  // Always: the real axis runs through Im = 0.
  bool CrossesXAxisAtOrigin() const override { return true; }
};
