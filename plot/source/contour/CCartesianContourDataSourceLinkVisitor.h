#pragma once
// The link visitor of the Cartesian contour plot: the Cartesian stock sources as on a
// rectangular plot, a contour drawing for every contour source, and no drawing for a curve
// source that is not a contour (the plot shows contour traces only).
#include <memory>

#include "cartesian/BaseCartesianDataSourceLinkVisitor.h"
#include "contour/ContourLinkVisitor.h"
#include "plot/PlotApi.h"

class CContourMediator;
class IContourDataSource;

class PLOT_API CCartesianContourDataSourceLinkVisitor
    : public ContourLinkVisitor<BaseCartesianDataSourceLinkVisitor,
                                BaseCartesianDataSourceVisitor> {
 public:
  CCartesianContourDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                         CContourMediator* mediator);
  ~CCartesianContourDataSourceLinkVisitor() override;

  // The mediator's contour group, for every source; null without one.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  // A contour drawing; null (reported) without a Cartesian contour group.
  std::unique_ptr<IPlotDrawing> CreateContourDrawing(IContourDataSource& source,
                                                     IPlotDoc& doc) override;
};
