#pragma once
// The link visitor of the Cartesian contour plot: the Cartesian stock sources as on a
// rectangular plot, a contour drawing for every contour source, and no drawing for a curve
// source that is not a contour (the plot shows contour traces only).
#include <memory>

#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "plot/IContourDataSourceVisitor.h"
#include "plot/PlotApi.h"

class CContourMediator;
class IContourDataSource;

class PLOT_API CCartesianContourDataSourceLinkVisitor : public BaseCartesianDataSourceLinkVisitor,
                                                        public IContourDataSourceVisitor {
 public:
  CCartesianContourDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                         CContourMediator* mediator);
  ~CCartesianContourDataSourceLinkVisitor() override;

  // The mediator's contour group, for every source; null without one.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  // A contour source goes to its contour visit; any other curve source gets no drawing.
  void VisitCurve(ICurveDataSource& source) override;
  // A contour drawing, unless the source has one.
  void VisitContour(IContourDataSource& source) override;

  // A contour drawing in the contour group, handed to the mediator; null (reported) without a
  // Cartesian contour group.
  virtual std::unique_ptr<IPlotDrawing> CreateContourDrawing(IContourDataSource& source,
                                                             IPlotDoc& doc);

 private:
  CContourMediator* m_pContourMediator;
};
