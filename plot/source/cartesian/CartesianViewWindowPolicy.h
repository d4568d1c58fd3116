#pragma once
// Which part of the X axis a view shows under the X axis's view-window mode and width: the
// whole range (0), a window of fixed width ending at the latest data (1), or a window that
// advances in whole steps of its width (2); and whether a view still follows that window after
// the data changed. Windows are computed in the X data unit over the details' data range and
// answered normalised to the current range. A false answer leaves the caller's camera alone.
#include "plot/CartesianAxisType.h"
#include "plot/EViewWindowMode.h"
#include "plot/PlotApi.h"

class CartesianAxisDetails;
class CartesianCamSetting;
class CartesianLineAxisDataSource;
class ICartesianAxisValueService;
class ICartesianCurveGroup;
class IPlotOwner;
class IPlotRefreshContext;
class LineAxisRenderAttribute;

class PLOT_API CartesianViewWindowPolicy {
 public:
  // Relative tolerance of every equality test.
  static constexpr double kTolerance = 1e-4;

  // Only the X axis, in a unit with a simple conversion factor, on a linear scale.
  static bool IsViewWindowApplicable(const LineAxisRenderAttribute& attribute,
                                     CartesianAxisType axis,
                                     const ICartesianAxisValueService& service);
  static bool IsViewWindowApplicable(const LineAxisRenderAttribute& attribute,
                                     const CartesianLineAxisDataSource& source,
                                     const ICartesianAxisValueService& service);
  // SI; in mode 0 the width of the visible part of the axis.
  static double GetViewWindowWidth(const LineAxisRenderAttribute& attribute, CartesianAxisType axis,
                                   const ICartesianCurveGroup& group,
                                   const IPlotRefreshContext& view,
                                   const CartesianAxisDetails* details);
  // Both in the data unit; false (reported) for a width that is not positive.
  static bool ComputeContinuousWindow(double& lo, double& hi, double dataMin, double dataMax,
                                      double width);
  static bool ComputeStepWindow(double& lo, double& hi, double dataMin, double dataMax,
                                double step);
  static bool IsCameraOnPolicyWindow(const CartesianCamSetting& setting, EViewWindowMode mode,
                                     double width);
  // False, with x0 and x1 untouched, when no window can be computed (no controller, details
  // or attribute; a width that is NaN or not positive; an empty current range).
  static bool ComputeViewWindow(float& x0, float& x1, const ICartesianCurveGroup& group,
                                const IPlotRefreshContext& view,
                                const CartesianAxisDetails* details);
  // Whether the axis can show a moving window (mode 1 or 2) of widthSI over the details' data:
  // single precision, in which the camera holds the window normalised to the data range, must
  // tell its ends apart and hold them. Details without a data range answer true (nothing to
  // show yet).
  static bool CanShowWindow(EViewWindowMode mode, double widthSI,
                            const CartesianAxisDetails& details);
  // The narrowest and the widest SI width CanShowWindow takes; false when it takes none.
  static bool ShownWidths(EViewWindowMode mode, const CartesianAxisDetails& details,
                          double& smallest, double& largest);
  // Takes a moving window's width for the X axis when it can be shown; otherwise posts message
  // 45152 with the width for one that is no number above 0 in single precision, or 45199 with
  // the width and the narrowest and widest widths shown, and answers false.
  static bool TakeWindowWidth(EViewWindowMode mode, double widthSI,
                              const CartesianAxisDetails* details, const IPlotOwner* owner);
  static bool ComputeViewWindowIfFollowing(float& x0, float& x1, const CartesianCamSetting& setting,
                                           const ICartesianCurveGroup& group,
                                           const IPlotRefreshContext& view,
                                           const CartesianAxisDetails* details);

 private:
  // The window of a width in the data unit, normalised to the details' current range; false
  // when single precision cannot hold it.
  static bool NormalisedWindow(float& x0, float& x1, EViewWindowMode mode, double width,
                               const CartesianAxisDetails& details);
};
