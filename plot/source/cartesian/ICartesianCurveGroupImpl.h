#pragma once
// The hooks a Cartesian group's data (CartesianCurveGroupData, EyeCurveGroupData) calls while it
// fills axis details: the axis settings it reads, the group's own changes to a range and a
// record, the kind's axis title and the group's single sub-view controller. A face beside
// ICartesianCurveGroup, not a layer under it, so that a curve group stands on ICartesianCurveGroup
// itself. Its name stays as the host's modules bind it.
#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class IPlotSubViewRenderController;
class LineAxisRenderAttribute;

class PLOT_API ICartesianCurveGroupImpl {
 public:
  virtual ~ICartesianCurveGroupImpl();
  // The settings of an axis; null when the group keeps none. The same operation as
  // ICartesianCurveGroup's, which a group overrides once for both.
  virtual const LineAxisRenderAttribute* GetAxisAttribute(CartesianAxisType axis) const = 0;
  // Called for every filled axis with its current range ends, which it may change.
  virtual void AdjustAxisRange(double& currentMin, double& currentMax) = 0;
  // Called right after with the whole record.
  virtual void AdjustAxisDetails(CartesianAxisDetails& details) = 0;
  // The kind's own name of an axis, which takes the place of the name the curves give it; empty
  // to keep that name.
  virtual AString GetAxisTitleDefault(CartesianAxisType) const { return AString(); }
  // Whether X and Y1 show the real and the imaginary part of one complex value, which read in
  // one unit.
  virtual bool ShowsComplexParts() const { return false; }
  // The only controller of the group's sub-view; null when there is none.
  virtual IPlotSubViewRenderController* GetSubViewRenderController() const = 0;
};
