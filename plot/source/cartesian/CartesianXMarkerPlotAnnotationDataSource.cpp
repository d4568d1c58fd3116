/*
 * Builds the stage drawing for a plot's x-marker annotations and presents itself to visitors as a
 * stage source, working from the id, document and mediator given at construction.
 */
#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"

#include "cartesian/CartesianXMarkerPlotAnnotationDrawing.h"
#include "kxcore/id/Ids.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"

CartesianXMarkerPlotAnnotationDataSource::CartesianXMarkerPlotAnnotationDataSource(
    long id, IPlotDoc* doc, ICartesianCursorMediator* mediator)
    : BasePlotDataSource(id, kStockName), m_pDoc(doc), m_pXMarkerMediator(mediator) {}

CartesianXMarkerPlotAnnotationDataSource::~CartesianXMarkerPlotAnnotationDataSource() = default;

std::unique_ptr<IPlotDrawing> CartesianXMarkerPlotAnnotationDataSource::CreateStageDrawing(
    IPlotDoc& doc) {
  // The id lookup and the new drawing both use the doc argument, not m_pDoc; the caller owns the
  // result.
  return std::make_unique<CartesianXMarkerPlotAnnotationDrawing>(
      doc.GetDrawingIDForSource(*this, id::invalidID), this, &doc);
}

AString CartesianXMarkerPlotAnnotationDataSource::GetItemName() const { return GetName(); }

void CartesianXMarkerPlotAnnotationDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  // Visitors receive this source through the stage callback, not one specific to x-markers.
  visitor.VisitStage(*this);
}
