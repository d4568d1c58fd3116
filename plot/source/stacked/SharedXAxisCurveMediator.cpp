/*
 * Answers questions about one curve by first finding the group that holds it, through the
 * GetGroupHoldingCurve of the kind, and then asking that group. An axis setting ends here too, in
 * one synchronisation of the plot's curve data.
 */
#include "stacked/SharedXAxisCurveMediator.h"

#include "cartesian/CartesianCurveGroup.h"
#include "plot/ICurveDrawing.h"

SharedXAxisCurveMediator::SharedXAxisCurveMediator(BaseCurveMediator& mediator)
    : CartesianXMarkerCurveMediator(mediator) {}

SharedXAxisCurveMediator::~SharedXAxisCurveMediator() = default;

Units::FullUnitType SharedXAxisCurveMediator::GetUnitsOfCurve(const ICurveDrawing* curve) const {
  if (curve == nullptr) return Units::knone;
  const CartesianCurveGroup* group = GetGroupHoldingCurve(curve->GetDrawingID());
  return group != nullptr ? group->GetCurveUnits(curve) : Units::knone;
}

bool SharedXAxisCurveMediator::GetScreenYOfZero(double& y, long curveDrawingID) const {
  return GetScreenYOfZeroIn(GetGroupHoldingCurve(curveDrawingID), y, curveDrawingID);
}

// Null when no group holds the curve, so the result needs a check.
const IPlotCoordinate* SharedXAxisCurveMediator::GetCoordinateSourceOfCurve(
    long curveDrawingID) const {
  return GetGroupHoldingCurve(curveDrawingID);
}

void SharedXAxisCurveMediator::RefreshAxisGrid() {
  GetMediatorBase().SynchronizeCurveData(nullptr);
}
