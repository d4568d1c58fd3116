#pragma once
// The link visitor of the rectangular plot: the link visitor over the plot's one curve mediator,
// whose x-marker face is the x-markers' context.
#include <memory>

#include "cartesian/CartesianMediatorDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;

class PLOT_API CartesianDataSourceLinkVisitor : public CartesianMediatorDataSourceLinkVisitor {
 public:
  // The mediator may be null: then nothing has a curve group and x-markers get no drawing.
  CartesianDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                 CartesianCurveMediator* mediator);
  ~CartesianDataSourceLinkVisitor() override;

  // A constellation plot (type 6) shows its curves as constellations.
  std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source,
                                                   IPlotDoc& doc) override;
};
