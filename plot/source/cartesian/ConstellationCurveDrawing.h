#pragma once
// A curve of a constellation plot. A discrete trace that the host samples once per period
// shows only the first point of each segment and then the first point at or after every
// period boundary; only those points are probed. Every other trace is drawn as a plain curve.
#include <memory>

#include "plot/CurveDrawing.h"
#include "plot/PlotApi.h"

class PLOT_API ConstellationCurveDrawing : public CurveDrawing {
 public:
  ConstellationCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                            ICurveDataSource* source, float depth, IPlotDoc* doc);
  ConstellationCurveDrawing(long drawingID, ICurveMediator* mediator, ICurveGroup* group,
                            ICurveDataSource* source, float depth, IPlotDoc* doc,
                            std::unique_ptr<IPlotPropertyServer> server);
  ~ConstellationCurveDrawing() override;

  void BuildDisplayList(IDraw3DDevice* device, IPlotRefreshContext* context) override;
};
