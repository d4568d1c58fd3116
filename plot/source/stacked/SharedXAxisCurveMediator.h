#pragma once
// The Cartesian part of the mediators whose curve groups share one X axis (the stacks of a
// stack-type plot, the halves of a Bode plot): the host's axis settings go to every group, the
// plot's curve data synchronised once afterwards, and a curve's coordinate services are those of
// the group holding it. The kind links every other group to one it zooms or pans (X follows, Y
// does not: BaseCurveMediator::GetOtherCurveGroups) and answers a curve's units with
// GetUnitsOfCurve.
#include <vector>

#include "cartesian/CartesianXMarkerCurveMediator.h"
#include "plot/PlotApi.h"
#include "stacked/EveryGroupAxisGridController.h"

class CartesianCurveGroup;

class PLOT_API SharedXAxisCurveMediator : public CartesianXMarkerCurveMediator,
                                          public EveryGroupAxisGridController {
 public:
  // The units of the group holding the curve; none without a curve or a group.
  Units::FullUnitType GetUnitsOfCurve(const ICurveDrawing* curve) const;

  // --- IPlotCoordinate (the base forwards the others to the group holding the curve)
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override;

 protected:
  explicit SharedXAxisCurveMediator(BaseCurveMediator& mediator);
  ~SharedXAxisCurveMediator() override;

  // The group holding the curve drawing; null when none does.
  virtual CartesianCurveGroup* GetGroupHoldingCurve(long curveDrawingID) const = 0;

  const IPlotCoordinate* GetCoordinateSourceOfCurve(long curveDrawingID) const override;
  // --- EveryGroupAxisGridController: the whole plot's curve data.
  void RefreshAxisGrid() override;
};
