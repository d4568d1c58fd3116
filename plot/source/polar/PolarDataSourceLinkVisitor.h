#pragma once
// The link visitor of the polar family: every source belongs to the mediator's one curve group,
// and a curve source becomes a polar curve drawing that the mediator enters in the legend and
// the group; a column of circle, region or arc figures becomes a drawing of its own.
#include <memory>

#include "plot/PlotApi.h"
#include "polar/CBasePolarDataSourceLinkVisitor.h"

class PolarCurveMediator;

class PLOT_API PolarDataSourceLinkVisitor : public CBasePolarDataSourceLinkVisitor {
 public:
  PolarDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                             PolarCurveMediator* mediator, int plotType);
  ~PolarDataSourceLinkVisitor() override;

  // The mediator's group, whatever the source; null without a mediator.
  PolarCurveGroup* GetPolarCurveGroupForSource(const IPlotDataSource& source) override;
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  // A PolarCurveDrawing at the curves' depth, or for a column of circles, regions or arcs a
  // PolarCirRegArcDrawing at the grid's depth, handed to the mediator.
  std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source,
                                                   IPlotDoc& doc) override;

 private:
  PolarCurveMediator* m_pMediator;
  int m_plotType;
};
