#pragma once
// The link visitor of the Smith contour plot: the Smith chart's grid and circle axis as on any
// polar chart, a Smith contour drawing for every contour source, and no drawing for a curve
// source that is not a contour (the plot shows contour traces only).
#include <memory>

#include "contour/ContourLinkVisitor.h"
#include "plot/PlotApi.h"
#include "polar/BasePolarDataSourceVisitor.h"
#include "polar/CBasePolarDataSourceLinkVisitor.h"

class CContourMediator;
class IContourDataSource;

class PLOT_API CSmithContourDataSourceLinkVisitor
    : public ContourLinkVisitor<CBasePolarDataSourceLinkVisitor, BasePolarDataSourceVisitor> {
 public:
  CSmithContourDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                     CContourMediator* mediator);
  ~CSmithContourDataSourceLinkVisitor() override;

  // The mediator's contour group, for every source; null without one.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource& source) override;
  PolarCurveGroup* GetPolarCurveGroupForSource(const IPlotDataSource& source) override;
  // A Smith contour drawing; null (reported) without a Smith contour group.
  std::unique_ptr<IPlotDrawing> CreateContourDrawing(IContourDataSource& source,
                                                     IPlotDoc& doc) override;
};
