/*
 * Makes the overlay's drawing under the ID the document answers for this source, and sends a
 * visitor to its stage slot.
 */
#include "eye/FullSignalOverlayDataSource.h"

#include "eye/FullSignalOverlayDrawing.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"

FullSignalOverlayDataSource::FullSignalOverlayDataSource(long id, IPlotDoc* doc,
                                                         ICurveMediator* mediator)
    : BasePlotDataSource(id, L"FullSignalOverlayDataSource"), m_pDoc(doc), m_pMediator(mediator) {}

// Drops the pointers only: the curves themselves are not deleted here.
FullSignalOverlayDataSource::~FullSignalOverlayDataSource() { m_curves.clear(); }

std::unique_ptr<IPlotDrawing> FullSignalOverlayDataSource::CreateStageDrawing(IPlotDoc& doc) {
  return std::make_unique<FullSignalOverlayDrawing>(doc.GetDrawingIDForSource(*this, id::invalidID),
                                                    this, &doc);
}

void FullSignalOverlayDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitStage(*this);
}
