#pragma once
// The link visitor of a Bode plot: every curve source gets two curve drawings, its gain in the
// magnitude half and its phase in the phase half, each tagged with its half's role; the axes
// and grid of a stock source are made in the half its role tag names, and the scroller sits in
// the phase half.
#include <memory>

#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"

class BodeCurveMediator;

class PLOT_API BodeDataSourceLinkVisitor : public BaseCartesianDataSourceLinkVisitor {
 public:
  BodeDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                            BodeCurveMediator* mediator);
  ~BodeDataSourceLinkVisitor() override;

  // Both curve drawings of the source, the magnitude one first; none when it has drawings.
  void VisitCurve(ICurveDataSource& source) override;
  // The half the source's role tag names; null, reported, for an untagged source.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  // The base's scroller, tagged for the phase half.
  std::unique_ptr<IPlotDrawing> CreateHorizScrollerDrawing(BaseCartesianPlotDataSource& source,
                                                           IPlotDoc& doc) override;

 private:
  BodeCurveMediator* m_pBodeMediator;
};
