#pragma once
// The base of the link visitors of the plots whose curves live in one Cartesian curve mediator
// (rectangular and Nyquist plots): every curve, axis and grid source belongs to the mediator's
// one curve group.
#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class CartesianCurveMediator;

class PLOT_API CartesianMediatorDataSourceLinkVisitor : public BaseCartesianDataSourceLinkVisitor {
 public:
  // The mediator's one curve group, for every source; null without a mediator.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;

  CartesianCurveMediator* GetCartesianMediator() const { return m_pCartesianMediator; }

 protected:
  // The mediator may be null: then nothing has a curve group. With `xMarkers` the mediator's
  // x-marker face is the x-markers' context; without it x-markers get no drawing.
  CartesianMediatorDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                         CartesianCurveMediator* mediator, bool xMarkers);
  ~CartesianMediatorDataSourceLinkVisitor() override;

 private:
  CartesianCurveMediator* m_pCartesianMediator;
};
