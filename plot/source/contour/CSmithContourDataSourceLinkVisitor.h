#pragma once
// The link visitor of the Smith contour plot: the Smith chart's grid and circle axis as on any
// polar chart, a Smith contour drawing for every contour source, and no drawing for a curve
// source that is not a contour (the plot shows contour traces only).
#include <memory>

#include "plot/IContourDataSourceVisitor.h"
#include "plot/PlotApi.h"
#include "polar/CBasePolarDataSourceLinkVisitor.h"

class CContourMediator;
class IContourDataSource;

class PLOT_API CSmithContourDataSourceLinkVisitor : public CBasePolarDataSourceLinkVisitor,
                                                    public IContourDataSourceVisitor {
 public:
  CSmithContourDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                     CContourMediator* mediator);
  ~CSmithContourDataSourceLinkVisitor() override;

  // The mediator's contour group, for every source; null without one.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  PolarCurveGroup* GetPolarCurveGroupForSource(const IPlotDataSource& source) override;
  // A contour source goes to its contour visit; any other curve source gets no drawing.
  void VisitCurve(ICurveDataSource& source) override;
  // A Smith contour drawing, unless the source has one.
  void VisitContour(IContourDataSource& source) override;

  // A Smith contour drawing in the contour group, handed to the mediator; null (reported)
  // without a Smith contour group.
  virtual std::unique_ptr<IPlotDrawing> CreateContourDrawing(IContourDataSource& source,
                                                             IPlotDoc& doc);

 private:
  CContourMediator* m_pContourMediator;
};
