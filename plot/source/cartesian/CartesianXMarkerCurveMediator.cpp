#include "cartesian/CartesianXMarkerCurveMediator.h"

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
