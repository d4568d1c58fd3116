#pragma once
// The link visitor of a Nyquist plot: every source belongs to the mediator's one curve group;
// the grid and the axes become the Nyquist grid and axis drawings. The plot has no x-markers.
#include <memory>

#include "cartesian/CartesianMediatorDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;

class PLOT_API NyquistDataSourceLinkVisitor : public CartesianMediatorDataSourceLinkVisitor {
 public:
  NyquistDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                               CartesianCurveMediator* mediator);
  ~NyquistDataSourceLinkVisitor() override;

  // A Nyquist Y axis drawing for a Y axis source, else a Nyquist X axis drawing.
  std::unique_ptr<IPlotDrawing> CreateAxisDrawing(BaseCartesianPlotDataSource& source,
                                                  IPlotDoc& doc) override;
  std::unique_ptr<IPlotDrawing> CreateGridDrawing(BaseCartesianPlotDataSource& source,
                                                  IPlotDoc& doc) override;
};
