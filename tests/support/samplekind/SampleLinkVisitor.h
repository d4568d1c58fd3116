#pragma once
// The sample kind's link visitor: curves are the engine's curve drawings (counting the commands
// they see) in the mediator's one curve group; every other factory is the engine's.
#include "engine/BaseDataSourceLinkVisitor.h"

class SampleLinkVisitor : public BaseDataSourceLinkVisitor {
 public:
  SampleLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                    ICurveMediator& mediator);
  ~SampleLinkVisitor() override;
  std::unique_ptr<IPlotDrawing> CreateCurveDrawing(ICurveDataSource& source,
                                                   IPlotDoc& doc) override;
  // The mediator's group when the mediator is the sample kind's; else none.
  ICurveGroup* GetCurveGroupForSource(const IPlotDataSource&) override;
};
