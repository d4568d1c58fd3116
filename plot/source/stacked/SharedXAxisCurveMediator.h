#pragma once
// The base of the mediators whose curve groups share one X axis (the stacks of a stack-type
// plot, the halves of a Bode plot): zooming or panning one group moves the X window of every
// other, never its Y range, and the host's axis settings go to every group, the plot's curve
// data synchronised once afterwards. A curve's units and coordinate services are those of the
// group holding it.
#include <vector>

#include "cartesian/CartesianXMarkerCurveMediator.h"
#include "plot/PlotApi.h"
#include "stacked/EveryGroupAxisGridController.h"

class CartesianCurveGroup;

class PLOT_API SharedXAxisCurveMediator : public CartesianXMarkerCurveMediator,
                                          public EveryGroupAxisGridController {
 public:
  // --- BaseCurveMediator
  // Every other group: X follows, Y does not.
  void GetLinkedGroups(std::vector<ICurveGroup*>& out, bool& linkX, bool& linkY, ICurveGroup& group,
                       const IPlotRefreshContext& viewCtxt) override;

  // --- ICurveMediator
  Units::FullUnitType GetCurveUnits(const ICurveDrawing* curve) const override;

  // --- IPlotCoordinate (the base forwards the others to the group holding the curve)
  bool GetScreenYOfZero(double& y, long curveDrawingID) const override;

 protected:
  SharedXAxisCurveMediator(IDisplayTypeManager* manager, IPlotDoc* doc);
  ~SharedXAxisCurveMediator() override;

  // The group holding the curve drawing; null when none does.
  virtual CartesianCurveGroup* GetGroupHoldingCurve(long curveDrawingID) const = 0;

  const IPlotCoordinate* GetCoordinateSourceOfCurve(long curveDrawingID) const override;
  // --- EveryGroupAxisGridController: the whole plot's curve data.
  void RefreshAxisGrid() override;
};
