#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"

#include "cartesian/CartesianXMarkerPlotAnnotationDrawing.h"
#include "kxcore/names/IIDServer.h"
#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotDrawing.h"

namespace {
const AString kName(L"CartesianMarkerIntersectionDS");
}  // namespace

CartesianXMarkerPlotAnnotationDataSource::CartesianXMarkerPlotAnnotationDataSource(
    long id, IPlotDoc* doc, ICartesianCursorMediator* mediator)
    : BasePlotDataSource(id, kName), m_pDoc(doc), m_pXMarkerMediator(mediator) {}

CartesianXMarkerPlotAnnotationDataSource::~CartesianXMarkerPlotAnnotationDataSource() = default;

std::unique_ptr<IPlotDrawing> CartesianXMarkerPlotAnnotationDataSource::CreateStageDrawing(
    IPlotDoc& doc) {
  return std::make_unique<CartesianXMarkerPlotAnnotationDrawing>(doc.GetDocIDServer().GetNewID(),
                                                                 this, &doc);
}

AString CartesianXMarkerPlotAnnotationDataSource::GetItemName() const { return GetName(); }

void CartesianXMarkerPlotAnnotationDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitStage(*this);
}
