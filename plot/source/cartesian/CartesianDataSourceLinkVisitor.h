#pragma once
// The link visitor of the rectangular plot: the Cartesian link visitor over the plot's one
// curve mediator, whose one curve group every curve, axis and grid source belongs to, and whose
// x-marker face is the x-markers' context.
#include <memory>

#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;

class PLOT_API CartesianDataSourceLinkVisitor : public BaseCartesianDataSourceLinkVisitor {
 public:
  // The mediator may be null: then nothing has a curve group and x-markers get no drawing.
  CartesianDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                 CartesianCurveMediator* mediator);
  ~CartesianDataSourceLinkVisitor() override;

  // The mediator's one curve group, for every source; null without a mediator.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;

  // A constellation plot (type 6) shows its curves as constellations.
  std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source,
                                                   IPlotDoc& doc) override;

  CartesianCurveMediator* GetCartesianMediator() const { return m_pCartesianMediator; }

 private:
  CartesianCurveMediator* m_pCartesianMediator;
};
