/*
 * Connects x-markers and sub-views to curve groups. Marker lookups go to the scroller's group,
 * while a sub-view's controller and the intersection tags use the groups a derived class names
 * through GetGroupOfSubView and GetXMarkerTagGroups.
 */
#include "cartesian/CartesianXMarkerCurveMediator.h"

#include "cartesian/CartesianCurveGroup.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotView.h"
#include "plot/PlotSubViewController.h"

CartesianXMarkerCurveMediator::CartesianXMarkerCurveMediator(BaseCurveMediator& mediator)
    : BaseCartesianCurveMediator(mediator),
      BaseCartesianXMarkerMediator(mediator.GetPlotDocForEdit(), &mediator) {}

CartesianXMarkerCurveMediator::~CartesianXMarkerCurveMediator() = default;

// The marker is ignored, so any two markers asked about at the same scroll group share it.
ICartesianCurveGroup* CartesianXMarkerCurveMediator::GetCurveGroupForXMarker(
    const IPlotDrawing*) const {
  return GetScrollCurveGroup();
}

ICartesianCurveGroup* CartesianXMarkerCurveMediator::GetCurveGroupForXMarker2(
    const IPlotDrawing*) const {
  return GetScrollCurveGroup();
}

std::unique_ptr<IPlotSubViewRenderController>
CartesianXMarkerCurveMediator::CreateSubViewRenderController(
    long subViewID, const IPlotRefreshContext& viewContext) {
  CartesianCurveGroup* group = GetGroupOfSubView(subViewID);
  if (group == nullptr) return nullptr;
  // Null when the context is not a plot view; the controller is then built without one.
  auto* view = dynamic_cast<IPlotView*>(const_cast<IPlotRefreshContext*>(&viewContext));
  auto controller = std::make_unique<PlotSubViewController>(
      subViewID, viewContext.GetViewAttrServer(), group, view, false);
  // The null test must come first, because the saved camera is applied through the view. Fit-all
  // is the fallback for both cases.
  if (view == nullptr || !GetMediatorBase().ApplySavedCamera(*controller, *view, subViewID))
    group->ApplyFitAllWindow(controller.get());
  return controller;
}

void CartesianXMarkerCurveMediator::DrawKindXMarkerIntersections(
    IDraw3DDevice* device, IPlotRefreshContext& view,
    const std::list<const IPlotDrawing*>& xMarkers, Plot2DProbe* probe) {
  // The list is walked as given, so its order decides which tags are drawn over others.
  for (ICartesianCurveGroup* group : GetXMarkerTagGroups())
    group->DrawXMarkerIntersections(device, xMarkers, &view, probe, 0);
}
