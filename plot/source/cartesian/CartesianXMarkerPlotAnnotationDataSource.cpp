#include "cartesian/CartesianXMarkerPlotAnnotationDataSource.h"

#include "plot/IPlotDataSourceVisitor.h"
#include "plot/IPlotDrawing.h"

namespace {
const AString kName(L"CartesianMarkerIntersectionDS");
}  // namespace

CartesianXMarkerPlotAnnotationDataSource::CartesianXMarkerPlotAnnotationDataSource(
    long id, IPlotDoc* doc, ICartesianCursorMediator* mediator)
    : BasePlotDataSource(id, kName), m_pDoc(doc), m_pXMarkerMediator(mediator) {}

CartesianXMarkerPlotAnnotationDataSource::~CartesianXMarkerPlotAnnotationDataSource() = default;

// Not yet: the intersection and delta-x drawing comes with the x-marker drawings; until then
// the source has no drawing.
std::unique_ptr<IPlotDrawing> CartesianXMarkerPlotAnnotationDataSource::CreateStageDrawing(
    IPlotDoc&) {
  return nullptr;
}

AString CartesianXMarkerPlotAnnotationDataSource::GetItemName() const { return GetName(); }

void CartesianXMarkerPlotAnnotationDataSource::Accept(IPlotDataSourceVisitor& visitor) {
  visitor.VisitStage(*this);
}
