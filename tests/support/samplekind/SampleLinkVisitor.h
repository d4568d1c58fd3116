#pragma once
// The sample kind's link visitor: curves get a placeholder drawing, registered with the
// mediator; every other factory is the engine's.
#include "plot/BaseDataSourceLinkVisitor.h"

class SampleLinkVisitor : public BaseDataSourceLinkVisitor {
 public:
  SampleLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                    ICurveMediator& mediator);
  ~SampleLinkVisitor() override;
  std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source,
                                                   IPlotDoc& doc) override;
  // The sample kind has no curve groups yet.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override { return nullptr; }
};
