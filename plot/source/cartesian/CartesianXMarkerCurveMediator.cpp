#include "cartesian/CartesianXMarkerCurveMediator.h"

#include "plot/ICartesianCurveGroup.h"

CartesianXMarkerCurveMediator::CartesianXMarkerCurveMediator(IDisplayTypeManager* manager,
                                                             IPlotDoc* doc)
    : BaseCartesianCurveMediator(manager, doc), BaseCartesianXMarkerMediator(doc, this) {}

CartesianXMarkerCurveMediator::~CartesianXMarkerCurveMediator() = default;

ICartesianCurveGroup* CartesianXMarkerCurveMediator::GetCurveGroupForXMarker(
    const IPlotDrawing*) const {
  return GetScrollCurveGroup();
}

ICartesianCurveGroup* CartesianXMarkerCurveMediator::GetCurveGroupForXMarker2(
    const IPlotDrawing*) const {
  return GetScrollCurveGroup();
}

void CartesianXMarkerCurveMediator::DrawKindXMarkerIntersections(
    IDraw3DDevice* device, IPlotRefreshContext& view,
    const std::list<const IPlotDrawing*>& xMarkers, Plot2DProbe* probe) {
  for (ICartesianCurveGroup* group : GetXMarkerTagGroups())
    group->DrawXMarkerIntersections(device, xMarkers, &view, probe, 0);
}
