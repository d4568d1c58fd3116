#pragma once
// The link visitor of a stacked plot: every curve source gets a stack id (issued once by the
// document's id server and kept with the source) and its curve drawing goes to that stack, made
// when needed; the curve legend scrolls its rows with the stacks.
#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class BaseStackedCurveMediator;

class PLOT_API StackedDataSourceLinkVisitor : public BaseCartesianDataSourceLinkVisitor {
 public:
  StackedDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                               BaseStackedCurveMediator* mediator);
  ~StackedDataSourceLinkVisitor() override;

  // The source's stack id first, then its curve drawing, without a legend flag of its own.
  void VisitCurve(ICurveDataSource& source) override;
  // The stack of the source's stack id, made when missing; null (reported) without a stack id.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  // The base's, then the legend shares the mediator's row scroll position.
  void ValidateLegendBinding(IPlotDrawing& legend) override;

 protected:
  BaseStackedCurveMediator* GetStackedMediator() const { return m_pStackedMediator; }
  // Gives the source a stack id when it has none, and a fresh one when its id names a row
  // that is taken (a pasted curve keeps the id of the plot it came from).
  void AssignOwnStackID(const ICurveDataSource& source);

 private:
  BaseStackedCurveMediator* m_pStackedMediator;
};
