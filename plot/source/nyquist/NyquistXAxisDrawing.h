#pragma once
// The real axis of a Nyquist plot: a Cartesian X axis whose line runs through Im = 0 (kept at
// the grid's nearest edge when the origin is out of view) and whose name carries no unit.
#include "cartesian/CartesianXAxisDrawing.h"
#include "nyquist/NyquistAxisDrawing.h"
#include "plot/PlotApi.h"

// Instantiated in the source; the Cartesian axis is complete here, so the instantiation takes
// its (exported) visibility from it.
extern template class NyquistAxisDrawing<CartesianXAxisDrawing, true>;

class PLOT_API NyquistXAxisDrawing : public NyquistAxisDrawing<CartesianXAxisDrawing, true> {
 public:
  using NyquistAxisDrawing::NyquistAxisDrawing;
  ~NyquistXAxisDrawing() override;
};
