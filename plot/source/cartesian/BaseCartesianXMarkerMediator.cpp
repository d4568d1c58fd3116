#include "cartesian/BaseCartesianXMarkerMediator.h"

ICartesianServiceProvider::~ICartesianServiceProvider() = default;
ICartesianCursorMediator::~ICartesianCursorMediator() = default;

BaseCartesianXMarkerMediator::BaseCartesianXMarkerMediator(IPlotDoc* doc, BaseCurveMediator* owner)
    : m_pDoc(doc), m_pOwner(owner) {}

BaseCartesianXMarkerMediator::~BaseCartesianXMarkerMediator() = default;

void BaseCartesianXMarkerMediator::BeginXMarkerDrag(IPlotDrawing*, int, IPlotRefreshContext&) {}

bool BaseCartesianXMarkerMediator::DragXMarker(IPlotDrawing*, int, IPlotRefreshContext&) {
  return false;
}

void BaseCartesianXMarkerMediator::EndXMarkerDrag(IPlotDrawing*, int, IPlotRefreshContext&, bool) {}

void BaseCartesianXMarkerMediator::DrawXMarkerIntersections(
    IDraw3DDevice* device, IPlotRefreshContext& view, Plot2DProbe* probe,
    const std::list<const IPlotDrawing*>& xMarkers) {
  DrawKindXMarkerIntersections(device, view, xMarkers, probe);
}

void BaseCartesianXMarkerMediator::DrawDeltaXDisplay(IDraw3DDevice*, IPlotRefreshContext&,
                                                     const std::list<const IPlotDrawing*>&) {}
