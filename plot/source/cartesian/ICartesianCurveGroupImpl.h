#pragma once
// The hooks a Cartesian curve group's data calls while it fills axis details, and the group's
// single sub-view controller.
#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class IPlotSubViewRenderController;

class PLOT_API ICartesianCurveGroupImpl : public ICartesianCurveGroup {
 public:
  ~ICartesianCurveGroupImpl() override;
  // Called for every filled axis with its current range ends, which it may change.
  virtual void AdjustAxisRange(double& currentMin, double& currentMax) = 0;
  // Called right after with the whole record.
  virtual void AdjustAxisDetails(CartesianAxisDetails& details) = 0;
  // The kind's own name of an axis, which takes the place of the name the curves give it; empty
  // to keep that name.
  virtual AString GetAxisTitleDefault(CartesianAxisType) const { return AString(); }
  // The only controller of the group's sub-view; null when there is none.
  virtual IPlotSubViewRenderController* GetSubViewRenderController() const = 0;
  using ICurveGroup::GetSubViewRenderController;
};
