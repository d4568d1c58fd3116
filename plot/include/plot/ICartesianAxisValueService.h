#pragma once
// A Cartesian curve group's axes as values: the detail record of an axis, the text of a value
// on it, screen positions and the SI value of a normalised position on it. Valid once the
// group's axis aggregates are computed. The operations beyond the details and NormalizedToSI
// answer "not known" (NaN, false, empty) in services that do not offer them.
#include <limits>
#include <set>

#include "kxcore/string/AString.h"
#include "plot/CartesianAxisType.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class IDraw3DDevice;
class IPlotRefreshContext;

class PLOT_API ICartesianAxisValueService {
 public:
  virtual ~ICartesianAxisValueService();
  // Null when the group has no such axis.
  virtual const CartesianAxisDetails* GetAxisDetails(CartesianAxisType axis) const = 0;
  // The SI value in the axis's display unit and the plot's number format; withUnits appends
  // the unit text.
  virtual void FormatAxisValue(AString& out, CartesianAxisType /*axis*/, double /*si*/,
                               bool /*withUnits*/) const {
    out.clear();
  }
  // A device pixel of the group's data rectangle and an SI value of the axis, both ways.
  virtual bool ScreenToSI(int /*pixel*/, CartesianAxisType /*axis*/,
                          const IDraw3DDevice* /*device*/, const IPlotRefreshContext& /*view*/,
                          double& /*si*/) const {
    return false;
  }
  virtual bool SIToScreen(double /*si*/, CartesianAxisType /*axis*/,
                          const IDraw3DDevice* /*device*/, const IPlotRefreshContext& /*view*/,
                          double& /*pixel*/) const {
    return false;
  }
  // Normalised axis positions (0 at the axis's current minimum, 1 at its maximum) and SI or
  // axis (data unit) values.
  virtual double NormalizedToSI(CartesianAxisType axis, double normalized) const = 0;
  virtual double NormalizedToAxis(CartesianAxisType /*axis*/, double /*normalized*/) const {
    return std::numeric_limits<double>::quiet_NaN();
  }
  virtual double SIToNormalized(CartesianAxisType /*axis*/, double /*si*/) const {
    return std::numeric_limits<double>::quiet_NaN();
  }
  virtual double AxisToNormalized(CartesianAxisType /*axis*/, double /*value*/) const {
    return std::numeric_limits<double>::quiet_NaN();
  }
  // Every X value of the built points of the group's curves (the set is emptied first).
  virtual int CollectXValues(std::set<double>& out) const {
    out.clear();
    return 0;
  }
};
