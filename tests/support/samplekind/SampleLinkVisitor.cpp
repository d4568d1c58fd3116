/*
 * Turns a curve source into a linked curve drawing: it finds the mediator's group, builds the
 * curve in it and registers the curve with the mediator.
 */
#include "support/samplekind/SampleLinkVisitor.h"

#include "kxcore/diag/Assert.h"
#include "kxcore/id/Ids.h"
#include "plot/ICurveDataSource.h"
#include "plot/ICurveMediator.h"
#include "plot/IPlotDoc.h"
#include "support/samplekind/SampleCurveMediator.h"
#include "support/samplekind/SampleLinkedCurveDrawing.h"

SampleLinkVisitor::SampleLinkVisitor(IPlotDoc& doc, ISourceVisitorManipulator& manipulator,
                                     ICurveMediator& mediator)
    : BaseDataSourceLinkVisitor(doc, manipulator, &mediator, 30.0f, 100.0f) {}

SampleLinkVisitor::~SampleLinkVisitor() = default;

ICurveGroup* SampleLinkVisitor::GetCurveGroupForSource(const IPlotDataSource&) {
  // A mediator of another type yields a null group, which makes CreateCurveDrawing fail its
  // assertion and return null.
  auto* mediator = dynamic_cast<SampleCurveMediator*>(GetMediator());
  return mediator ? &mediator->GetGroup() : nullptr;
}

std::unique_ptr<IPlotDrawing> SampleLinkVisitor::CreateCurveDrawing(ICurveDataSource& source,
                                                                    IPlotDoc& doc) {
  ICurveGroup* group = GetCurveGroupForSource(source);
  if (!KX_ASSERT(group && "a curve belongs to a curve group")) return nullptr;
  auto curve = std::make_unique<SampleLinkedCurveDrawing>(
      doc.GetDrawingIDForSource(source, id::invalidID), GetMediator(), group, &source,
      GetDepthMin(), &doc);
  // The mediator is given the curve by reference while the caller receives ownership, so the curve
  // has to be taken out of the mediator when its drawing is removed.
  GetMediator()->AddCurveDrawing(*curve);
  return curve;
}
