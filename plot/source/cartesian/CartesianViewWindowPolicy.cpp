/*
 * Works out which stretch of the X axis a view shows: the whole range in mode 0, a window that
 * ends at the newest data in mode 1, or one that moves in whole steps in mode 2. The width set on
 * the axis attribute is in SI units; it is converted to the data unit, placed against the data
 * range and expressed as camera limits by NormalisedWindow(). ComputeViewWindowIfFollowing() moves
 * a camera only if it still stands where the policy put it. TakeWindowWidth() tests a new width
 * through that same calculation before it is accepted, and reports the usable limits when it is
 * not.
 */
#include "cartesian/CartesianViewWindowPolicy.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>

#include "cartesian/CartesianCamSetting.h"
#include "cartesian/CartesianLineAxisDataSource.h"
#include "datamodel/PlotMessagePoster.h"
#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/units/UnitDefinition.h"
#include "kxcore/units/Units.h"
#include "plot/AttributeMessages.h"
#include "plot/CartesianAxisDetails.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/SettingRanges.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kTol = CartesianViewWindowPolicy::kTolerance;

bool Equal(double a, double b, double scale) {
  // The scale is often a data maximum, which may be negative, so its magnitude is used.
  return core::IsEqualWithinTolerance(a, b, std::fabs(scale), kTol, 0.0);
}

// The SI width in the data unit; NaN when it is not finite.
double WidthInUnit(double widthSI, Units::FullUnitType unit) {
  if (!std::isfinite(widthSI)) return kNaN;
  // A finite SI width can still overflow in a much smaller unit. It then becomes NaN, which the
  // later width > 0 tests refuse.
  const double w = Units::ConvertFromSI(widthSI, unit);
  return std::isfinite(w) ? w : kNaN;
}

}  // namespace

bool CartesianViewWindowPolicy::IsViewWindowApplicable(const LineAxisRenderAttribute& attribute,
                                                       CartesianAxisType axis,
                                                       const ICartesianAxisValueService& service) {
  if (axis != AXIS_X) return false;
  Units::FullUnitType unit = Units::knone;
  // A unit set by hand on the axis takes precedence; otherwise the unit of the data decides, and
  // only then are the axis details needed.
  if (!attribute.GetManualUnits(unit)) {
    const CartesianAxisDetails* pDet = service.GetAxisDetails(AXIS_X);
    if (!KX_ASSERT(pDet)) return false;
    unit = pDet->m_dataFut;
  }
  const UnitDefinition* pUdef = Units::GetUnitDef(unit);
  if (!KX_ASSERT(pUdef)) return false;
  // A window width is a difference of two values. One factor converts a difference correctly,
  // while an offset or a logarithm would make the result depend on where on the axis the window
  // stands; a logarithmic axis scale is refused likewise.
  return pUdef->HasSimpleFactorConversion() && attribute.GetAxisScale() == AXIS_LINEAR;
}

bool CartesianViewWindowPolicy::IsViewWindowApplicable(const LineAxisRenderAttribute& attribute,
                                                       const CartesianLineAxisDataSource& source,
                                                       const ICartesianAxisValueService& service) {
  return IsViewWindowApplicable(attribute, source.GetAxisType(), service);
}

// Gives the width in SI units. In mode 0 this is the width now visible, measured from the camera;
// in the other modes it is the attribute's setting.
double CartesianViewWindowPolicy::GetViewWindowWidth(const LineAxisRenderAttribute& attribute,
                                                     CartesianAxisType axis,
                                                     const ICartesianCurveGroup& group,
                                                     const IPlotRefreshContext& view,
                                                     const CartesianAxisDetails* details) {
  double result = attribute.GetViewWindowWidth();
  double visible = 1.0;
  // Details passed in take the place of the group's own, so a caller can ask about ranges the
  // group does not have yet.
  const CartesianAxisDetails* det = details != nullptr ? details : group.GetAxisDetails(axis);
  if (det != nullptr) {
    float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
    if (IPlotSubViewRenderController* c = group.GetSubViewRenderController(view))
      c->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
    const double w0 = axis == AXIS_X ? x0 : y0;
    const double w1 = axis == AXIS_X ? x1 : y1;
    const double min = det->m_dataMinUN, max = det->m_dataMaxUN;
    // The camera limits are fractions of the current axis range. A camera of 0.25..0.75 on a range
    // of 0..20 shows 5..15, a span of 10 in the data unit.
    const double span = DataUtil::ValueBetween(w1, min, max) - DataUtil::ValueBetween(w0, min, max);
    visible = Units::ConvertToSI(span, det->m_dataFut);
    // Values that reach the ends of the double range show a window wider than a double holds:
    // it is taken as the widest one.
    if (std::isinf(visible) && std::isfinite(min) && std::isfinite(max))
      visible = std::numeric_limits<double>::max();
  }
  if (attribute.GetViewWindowMode() == 0) result = visible;
  // A width that is not finite is answered with the visible one. ComputeViewWindow() therefore
  // checks the attribute's width itself before calling, or an unset width would pass as a real
  // one.
  if (!std::isfinite(result)) {
    KX_ASSERT(!"windowWidth cannot be invalid unless in axis_range_mode!!!");
    return visible;
  }
  return result;
}

bool CartesianViewWindowPolicy::ComputeContinuousWindow(double& lo, double& hi, double dataMin,
                                                        double dataMax, double width) {
  if (!KX_ASSERT(width > 0 && "wndSize > 0")) return false;
  // The window starts at 0 while the data fits in it, and otherwise ends at the last value. With
  // width 10, data 0..4 gives 0..10, data 0..30 gives 20..30 and data -5..4 gives -6..4. The
  // tolerance keeps a minimum that rounding put just below 0 from counting as negative.
  if (dataMin < -std::fabs(dataMax) * kTol || dataMax > width) {
    lo = dataMax - width;
    hi = dataMax;
  } else {
    lo = 0.0;
    hi = width;
  }
  return true;
}

bool CartesianViewWindowPolicy::ComputeStepWindow(double& lo, double& hi, double dataMin,
                                                  double dataMax, double step) {
  if (!KX_ASSERT(step > 0 && "stepSize > 0")) return false;
  const double q = dataMax / step;
  const double g = std::trunc(q);
  // A maximum on a step boundary stays in the step it completes: with step 10, a maximum of 30
  // gives 20..30, where the general case below would jump to 30..40 and show hardly any data.
  if (Equal(q - g, 0.0, dataMax)) {
    // A maximum of 0 is also a boundary. Data without negative values gets the first step,
    // 0..step; data of -5..0 with step 10 gets -10..0.
    if (Equal(q, 0.0, dataMax) && dataMin >= -kTol * dataMax) {
      lo = 0.0;
      hi = step;
    } else {
      lo = dataMax - step;
      hi = dataMax;
    }
    return true;
  }
  // The general case: a maximum of 25 with step 10 has g = 2 and gives 20..30.
  lo = step * g;
  hi = step * g + step;
  return true;
}

// Recomputes the window from the data range stored in the setting and compares it with the visible
// range stored there, within the tolerance. A camera that was moved by hand thus no longer
// matches.
bool CartesianViewWindowPolicy::IsCameraOnPolicyWindow(const CartesianCamSetting& setting,
                                                       EViewWindowMode mode, double width) {
  if (!KX_ASSERT(setting.IsValid() && "prevCamSetting.IsValid()")) return false;
  if (mode == 1 || mode == 2) {
    if (!(std::isfinite(width) && width > 0)) {
      KX_ASSERT(!"Internal error. Windowed Mode but invalid width!!");
      return false;
    }
  }
  CartesianCamSetting::AxisSetting x;
  if (!setting.GetAxisSetting(AXIS_X, x)) return false;
  // The setting keeps its values in its own unit, so the SI width has to be brought to that unit
  // before any comparison.
  const double w = WidthInUnit(width, x.m_unit);
  double lo = 0, hi = 0;
  switch (static_cast<int>(mode)) {
    case 0:
      return Equal(x.m_visibleMin, x.m_currentMin, x.m_currentMax) &&
             Equal(x.m_visibleMax, x.m_currentMax, x.m_currentMax);
    case 1: {
      if (!ComputeContinuousWindow(lo, hi, x.m_dataMin, x.m_dataMax, w)) return false;
      // The width keeps the scale above 0 when the axis ends at 0 or below, where a tolerance
      // relative to the maximum alone would shrink to nothing.
      const double scale = std::max(x.m_currentMax, w);
      return Equal(x.m_visibleMax, hi, scale) && Equal(x.m_visibleMin, lo, scale);
    }
    case 2: {
      if (!ComputeStepWindow(lo, hi, x.m_dataMin, x.m_dataMax, w)) return false;
      const double scale = std::max(x.m_currentMax, w);
      // One matching end is enough in stepped mode, while the continuous mode above asks for both.
      return Equal(x.m_visibleMin, lo, scale) || Equal(x.m_visibleMax, hi, scale);
    }
    default:
      KX_ASSERT(!"Unhandled wndMode switch");
      return false;
  }
}

// Writes x0 and x1 only when it returns true, so on failure the caller can go on using its present
// camera.
bool CartesianViewWindowPolicy::ComputeViewWindow(float& x0, float& x1,
                                                  const ICartesianCurveGroup& group,
                                                  const IPlotRefreshContext& view,
                                                  const CartesianAxisDetails* details) {
  IPlotSubViewRenderController* pCtrl = group.GetSubViewRenderController(view);
  if (!KX_ASSERT(pCtrl)) return false;
  const CartesianAxisDetails* pXAxDet = details != nullptr ? details : group.GetAxisDetails(AXIS_X);
  if (!KX_ASSERT(pXAxDet)) return false;
  const LineAxisRenderAttribute* pXLara = group.GetAxisAttribute(AXIS_X);
  if (!KX_ASSERT(pXLara)) return false;
  const EViewWindowMode mode = pXLara->GetViewWindowMode();
  // A NaN width is a valid setting that asks for no window: no answer, so the caller keeps
  // its camera (the visible width is no stand-in for it).
  const double setWidth = pXLara->GetViewWindowWidth();
  if (mode != 0 && !(std::isfinite(setWidth) && setWidth > 0)) return false;
  const double width =
      WidthInUnit(GetViewWindowWidth(*pXLara, AXIS_X, group, view, pXAxDet), pXAxDet->m_dataFut);
  if (mode == 0) {
    float f0 = 0, f1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
    // Mode 0 uses the controller's fit-all limits and needs no width, so it returns before the
    // width is examined.
    pCtrl->GetFitAllCameraSettings(f0, f1, y0, y1, z0, z1);
    x0 = f0;
    x1 = f1;
    return true;
  }
  if (mode != 1 && mode != 2) {
    KX_ASSERT(!"Unhandled wndMode switch");
    return false;
  }
  // A NaN width (a valid attribute value) computes no window: the caller keeps its camera.
  return NormalisedWindow(x0, x1, mode, width, *pXAxDet);
}

// Places the window by the data range (m_dataMin, m_dataMax) but normalises it by the current axis
// range (m_dataMinUN, m_dataMaxUN). Data up to 25 on an axis of 0..50 with a continuous width of
// 10 gives 15..25, hence 0.3..0.5. The limits may pass 1: a stepped window of 20..30 on an axis of
// 0..20 gives 1..1.5.
bool CartesianViewWindowPolicy::NormalisedWindow(float& x0, float& x1, EViewWindowMode mode,
                                                 double width, const CartesianAxisDetails& det) {
  double lo = 0, hi = 0;
  // Also true for NaN, so such a width is turned away quietly, before the assertions in the window
  // functions.
  if (!(width > 0)) return false;
  if (mode == 1 && !ComputeContinuousWindow(lo, hi, det.m_dataMin, det.m_dataMax, width))
    return false;
  if (mode == 2 && !ComputeStepWindow(lo, hi, det.m_dataMin, det.m_dataMax, width)) return false;
  const double span = det.m_dataMaxUN - det.m_dataMinUN;
  const double n0 = (lo - det.m_dataMinUN) / span;
  const double n1 = (hi - det.m_dataMinUN) / span;
  // An empty current range (or a data range that is not finite) has no normalised window, nor
  // has one that single precision cannot hold: the camera is checked as every camera is.
  const float f0 = DataUtil::ToCameraLimit(n0), f1 = DataUtil::ToCameraLimit(n1);
  if (!std::isfinite(n0) || !std::isfinite(n1) || DataUtil::WhyCameraRangeUnusable(f0, f1))
    return false;
  x0 = f0;
  x1 = f1;
  return true;
}

// Goes through NormalisedWindow() as ComputeViewWindow() does and discards the limits, so that a
// width is judged by the calculation that will later use it.
bool CartesianViewWindowPolicy::CanShowWindow(EViewWindowMode mode, double widthSI,
                                              const CartesianAxisDetails& details) {
  if (!(std::isfinite(widthSI) && widthSI > 0)) return false;
  // No data range yet: the window is shown once there is data.
  const double span = details.m_dataMaxUN - details.m_dataMinUN;
  if (!(std::isfinite(span) && span > 0)) return true;
  float x0 = 0, x1 = 1;
  return NormalisedWindow(x0, x1, mode, WidthInUnit(widthSI, details.m_dataFut), details);
}

// Finds the smallest and largest SI widths that CanShowWindow() accepts. When it returns false,
// neither output has been written.
bool CartesianViewWindowPolicy::ShownWidths(EViewWindowMode mode,
                                            const CartesianAxisDetails& details, double& smallest,
                                            double& largest) {
  const auto shown = [&](double w) { return CanShowWindow(mode, w, details); };
  // The data range's own width is shown when any is; the ends are searched from it, halving
  // the gap of the exponents (the widths shown are one interval).
  double known = Units::ConvertToSI(details.m_dataMaxUN - details.m_dataMinUN, details.m_dataFut);
  if (!shown(known)) return false;
  // Narrows down the limit between an accepted width and a refused one, and returns the accepted
  // side. The midpoint is taken between the logarithms because the widths span the whole double
  // range: between 1 and 2^-1074 the first try is 2^-537, where a plain average would stay near
  // 0.5.
  const auto edge = [&](double good, double bad) {
    for (int i = 0; i < 200; ++i) {
      const double mid = std::exp2((std::log2(good) + std::log2(bad)) / 2);
      // Once the two are neighbours the midpoint falls on one of them. The count of 200 is a
      // ceiling in case rounding keeps it off both.
      if (mid == good || mid == bad) break;
      (shown(mid) ? good : bad) = mid;
    }
    return good;
  };
  constexpr double kTiniest = std::numeric_limits<double>::denorm_min();
  constexpr double kWidest = std::numeric_limits<double>::max();
  // The extreme itself is tried first, since the search needs a refused width to start from.
  smallest = shown(kTiniest) ? kTiniest : edge(known, kTiniest);
  largest = shown(kWidest) ? kWidest : edge(known, kWidest);
  return true;
}

bool CartesianViewWindowPolicy::TakeWindowWidth(EViewWindowMode mode, double widthSI,
                                                const CartesianAxisDetails* details,
                                                const IPlotOwner* owner) {
  // The full window uses no width, so whatever value is set is accepted without a message.
  if (mode == VWM_FULL_WND) return true;
  // No number, or none above 0 in single precision: the attribute's own message.
  if (!SettingRanges::kViewWindowWidth.Admits(widthSI)) {
    PlotUtils::PostMessage(1, AttributeMessages::kViewWindowWidthNotPositive, -1,
                           {PlotUtils::MessageNumber(widthSI)}, owner);
    return false;
  }
  // Without axis details there is no range to test against, and a positive width is enough.
  if (!details || CanShowWindow(mode, widthSI, *details)) return true;
  double smallest = kNaN, largest = kNaN;
  // When no limits are found both stay NaN, which the lambda below returns unchanged because its
  // loop is not entered.
  if (!ShownWidths(mode, *details, smallest, largest)) smallest = largest = kNaN;
  // The ends as the message shows them are widths the axis takes: rounded inwards, and further
  // in, by growing nudges, while the width printed is not taken (a stepped window's widths near
  // an end are taken and refused by turns, as its start jumps from step to step).
  const auto shown = [&](double end, bool upward) {
    double text = end;
    for (int i = 0; i < 200 && std::isfinite(text) && text > 0; ++i) {
      // Reads back the six digits that %g prints, since that is the number a user would type. A
      // largest width of 1.2345678 prints as 1.23457, which is above the limit; after two nudges
      // the text is 1.23456, which can be accepted.
      const double read = std::wcstod(AString::Format(L"%g", text).c_str(), nullptr);
      if ((upward ? read >= end : read <= end) && CanShowWindow(mode, read, *details)) return read;
      // The nudge starts at one millionth and doubles each round, so it gets past nearby refused
      // widths quickly; the cap at 40 doublings keeps the factor finite.
      const double nudge = 1 + std::ldexp(1e-6, std::min(i, 40));
      text = upward ? text * nudge : text / nudge;
    }
    // If none of the printed values is accepted, the exact limit is returned.
    return end;
  };
  PlotUtils::PostMessage(
      1, AttributeMessages::kNumberOutOfRange, -1,
      {PlotUtils::MessageNumber(widthSI), PlotUtils::MessageNumber(shown(smallest, true)),
       PlotUtils::MessageNumber(shown(largest, false))},
      owner);
  return false;
}

// The setting describes the camera and ranges before a change, the details the ranges after it.
// The first tells whether the view was following, the second where it goes next.
bool CartesianViewWindowPolicy::ComputeViewWindowIfFollowing(float& x0, float& x1,
                                                             const CartesianCamSetting& setting,
                                                             const ICartesianCurveGroup& group,
                                                             const IPlotRefreshContext& view,
                                                             const CartesianAxisDetails* details) {
  CartesianCamSetting::AxisSetting x;
  if (!setting.GetAxisSetting(AXIS_X, x)) return false;
  const LineAxisRenderAttribute* pXLara = group.GetAxisAttribute(AXIS_X);
  if (!KX_ASSERT(pXLara)) return false;
  const double width = GetViewWindowWidth(*pXLara, AXIS_X, group, view, details);
  // With a continuous width of 10 and data growing from 30 to 35, a camera at 20..30 matches and
  // moves on to 25..35, while one panned to 5..15 does not and is left there.
  if (!IsCameraOnPolicyWindow(setting, pXLara->GetViewWindowMode(), width)) return false;
  // The window under the new details, so that the view keeps following it.
  return ComputeViewWindow(x0, x1, group, view, details);
}
