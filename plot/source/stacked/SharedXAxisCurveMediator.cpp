#include "stacked/SharedXAxisCurveMediator.h"

#include "cartesian/CartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"

SharedXAxisCurveMediator::SharedXAxisCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc)
    : CartesianXMarkerCurveMediator(manager, doc) {}

SharedXAxisCurveMediator::~SharedXAxisCurveMediator() = default;

void SharedXAxisCurveMediator::GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX,
                                               bool& linkY, ICurveGroup& group,
                                               const IPlotRefreshContext&) {
  GetOtherCurveGroups(out, linkX, linkY, group);
}

Units::FullUnitType SharedXAxisCurveMediator::GetCurveUnits(const ICurveDrawing* curve) const {
  if (curve == nullptr) return Units::knone;
  const CartesianCurveGroup* group = GetGroupHoldingCurve(curve->GetDrawingID());
  return group != nullptr ? group->GetCurveUnits(curve) : Units::knone;
}

bool SharedXAxisCurveMediator::GetScreenYOfZero(double& y, long curveDrawingID) const {
  return GetScreenYOfZeroIn(GetGroupHoldingCurve(curveDrawingID), y, curveDrawingID);
}

const IPlotCoordinate* SharedXAxisCurveMediator::GetCoordinateSourceOfCurve(
    long curveDrawingID) const {
  return GetGroupHoldingCurve(curveDrawingID);
}

void SharedXAxisCurveMediator::RefreshAxisGrid() { SynchronizeCurveData(nullptr); }
