/*
 * Makes a DigitalGridDrawing when asked for the stage drawing and routes visitors to VisitStage;
 * the drawing reaches the mediator through this source.
 */
#include "digital/DigitalGridDataSource.h"

#include "digital/DigitalGridDrawing.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"

DigitalGridDataSource::DigitalGridDataSource(long id, IPlotDoc* doc, DigitalCurveMediator* mediator)
    : BasePlotDataSource(id, L"DigitalGridDataSource"), m_pDoc(doc), m_pMediator(mediator) {}

DigitalGridDataSource::~DigitalGridDataSource() = default;

// The drawing refers back to this source and uses the document passed in, not m_pDoc.
std::unique_ptr<IPlotDrawing> DigitalGridDataSource::CreateStageDrawing(IPlotDoc& doc) {
  return std::make_unique<DigitalGridDrawing>(doc.GetDrawingIDForSource(*this, id::invalidID), this,
                                              &doc);
}

void DigitalGridDataSource::Accept(IPlotDataSourceVisitor& visitor) { visitor.VisitStage(*this); }
