#pragma once
// The link visitor of the polar-chart plots (the polar family, the Smith contour plot): the base
// link visitor with curves and markers from depth 30.000002 up to 100, and the chart's grid
// (depth 10) and circle axis (depth 20) linked through the polar second dispatch, each only with
// a polar curve group to belong to.
#include <memory>

#include "engine/BaseDataSourceLinkVisitor.h"
#include "plot/PlotApi.h"
#include "polar/BasePolarDataSourceVisitor.h"

class PolarCurveGroup;

class PLOT_API CBasePolarDataSourceLinkVisitor : public BaseDataSourceLinkVisitor,
                                                 public BasePolarDataSourceVisitor {
 public:
  // The curves' depth: the single-precision value with bit pattern 0x41F00001, just above 30.
  static const float kCurveDepth;
  static constexpr float kGridDepth = 10.0f;
  static constexpr float kCircleAxisDepth = 20.0f;

  CBasePolarDataSourceLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                  ICurveMediator* mediator);
  ~CBasePolarDataSourceLinkVisitor() override;

  // The polar curve group the drawings of the source belong to, or null.
  virtual PolarCurveGroup* GetPolarCurveGroupForSource(const IPlotDataSource& source) = 0;
  // The factories of the chart's drawings, given the source's group.
  virtual std::unique_ptr<IPlotDrawing> CreateGridDrawing(PolarGridDataSource& source,
                                                          PolarCurveGroup& group, IPlotDoc& doc);
  virtual std::unique_ptr<IPlotDrawing> CreateCircleAxisDrawing(PolarCircleAxisDataSource& source,
                                                                PolarCurveGroup& group,
                                                                IPlotDoc& doc);

  // --- IPolarPlotDataSourceVisitor: the link step; without a group reported, nothing linked.
  void VisitPolarGrid(PolarGridDataSource& source) override;
  void VisitPolarCircleAxis(PolarCircleAxisDataSource& source) override;
};
