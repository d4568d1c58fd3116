#pragma once
// A curve of a constellation plot. A discrete trace that the host samples once per period
// shows only the first point of each segment and then the first point at or after every
// period boundary; only those points are probed. Every other trace is drawn as a plain curve.

#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API ConstellationCurveDrawing : public CurveDrawing {
 public:
  // As a plain curve drawing: only the display list differs.
  using CurveDrawing::CurveDrawing;
  ~ConstellationCurveDrawing() override;

  void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context) override;
};
