#pragma once
// The host's axis and grid settings, offered by the plot kinds that have Cartesian axes (their
// curve group or mediator). The wrapper asks the display-type manager for it once the manager
// exists; kinds without axes answer null. Every operation ignores an axis the plot does not
// have; where a refresh flag is given, set asks for the ranges to be recomputed at once, clear
// only marks them stale.
#include "kxcore/string/AString.h"
#include "kxcore/units/Units.h"
#include "plot/CartesianAxisType.h"
#include "plot/ECartesianAxisScale.h"
#include "plot/ENumberFormat.h"
#include "plot/EViewWindowMode.h"
#include "plot/PlotApi.h"

class PLOT_API ICartesianAxisGridController {
 public:
  virtual ~ICartesianAxisGridController();

  virtual void SetAxisTitle(CartesianAxisType axis, const AString& title, bool refresh) = 0;
  // Linear or logarithmic; no effect when the axis already has that scale.
  virtual void SetAxisScale(CartesianAxisType axis, ECartesianAxisScale scale, bool refresh) = 0;
  virtual void SetAxisNumberFormat(CartesianAxisType axis, ENumberFormat format, bool refresh) = 0;
  virtual void SetAxisAutoUnits(CartesianAxisType axis, bool refresh) = 0;
  virtual void SetAxisUnits(CartesianAxisType axis, Units::FullUnitType unit, bool refresh) = 0;
  // The decimal field width and precision of the manual number format.
  virtual void SetAxisNumberFormatFields(CartesianAxisType axis, int width, int precision,
                                         bool refresh) = 0;
  // Back to the automatic range.
  virtual void SetAxisAutoRange(CartesianAxisType axis, bool refresh) = 0;
  virtual void SetAxisRange(CartesianAxisType axis, double min, double max, bool refresh) = 0;
  // Whether SetAxisRange takes a manual range for the axis. A kind whose ranges follow its data
  // answers false and refuses a range with a message to the host.
  virtual bool TakesAxisRange(CartesianAxisType /*axis*/) const { return true; }
  // The range SetAxisRange last gave the axis, as given; false when none was given.
  virtual bool GetAxisRange(CartesianAxisType /*axis*/, double& /*min*/, double& /*max*/) const {
    return false;
  }
  // The X axis's view window: mode 0 switches it off; another mode is taken with a valid width.
  virtual void SetXAxisViewWindow(EViewWindowMode mode, double width) = 0;
  virtual void SetAxisDivisions(CartesianAxisType axis, long first, long second) = 0;

 protected:
  ICartesianAxisGridController() = default;
  ICartesianAxisGridController(const ICartesianAxisGridController&) = default;
  ICartesianAxisGridController& operator=(const ICartesianAxisGridController&) = default;
};
