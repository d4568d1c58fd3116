#include "support/samplekind/SampleLinkVisitor.h"

#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "support/samplekind/SampleCurveDrawing.h"

SampleLinkVisitor::SampleLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                     ICurveMediator& mediator)
    : BaseDataSourceLinkVisitor(doc, manipulator, &mediator, 30.0f, 100.0f) {}

SampleLinkVisitor::~SampleLinkVisitor() = default;

std::unique_ptr<IPlotDrawing> SampleLinkVisitor::CreateCurveDrawing(ICurveDataSource& source,
                                                                    IPlotDoc& doc) {
  auto curve = std::make_unique<SampleCurveDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), source, &doc);
  GetMediator()->AddCurveDrawing(*curve);
  return curve;
}
