#include "cartesian/CartesianCurveGroupUtil.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <list>
#include <map>

#include "attributes/CartesianCurveGroupLayoutAttribute.h"
#include "cartesian/CartesianAxisOverride.h"
#include "cartesian/CartesianGroupSyncData.h"
#include "engine/BaseCurveBuilder.h"
#include "engine/DataUtil.h"
#include "engine/PlotUtils.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/diag/VelDebug.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxcore/string/NumberText.h"
#include "kxscene/view/ISubViewRenderController.h"
#include "plot/AxisDisplayPolicy.h"
#include "plot/ICartesianAxisGridController.h"
#include "plot/ICartesianCurveGroup.h"
#include "plot/IPlotDataSource.h"
#include "plot/IPlotDisplayDataManager.h"
#include "plot/IPlotDoc.h"
#include "plot/IPlotOwner.h"
#include "plot/IPlotRefreshContext.h"
#include "plot/IPlotSubViewRenderController.h"
#include "plot/IViewSubViewProvider.h"
#include "plot/LineAxisRenderAttribute.h"
#include "plot/PlotAttributeServer.h"
#include "plot/PlotCommandInfoLookup.h"
#include "plot/PlotRenderAttribute.h"

namespace CartesianCurveGroupUtil {

namespace {

constexpr double kZeroTol = 2.2250738585072014e-308;
// A spacing giving more divisions than this over the range is not accepted.
constexpr double kMaxDivisions = 1000;
// How far below a whole multiple of the tick spacing a range end may lie and still count as
// one (rounding noise of the end's value).
constexpr double kTickSlack = 1e-9;
// A degenerate nice range is reopened to this many tick spacings.
constexpr double kReopenedTicks = 5;
// Host messages: a manual minimum or maximum moved to reopen a degenerate range.
constexpr int kMinimumMovedMessage = 45145;
constexpr int kMaximumMovedMessage = 45146;

AString DefaultAxisName(CartesianAxisType axisType) {
  switch (axisType) {
    case AXIS_X:
      return L"X";
    case AXIS_Y1:
      return L"Y1";
    case AXIS_Y2:
      return L"Y2";
    case AXIS_Y3:
      return L"Y3";
    case AXIS_Y4:
      return L"Y4";
  }
  return AString();
}

// An information message of the plot catalogue with one number as its argument, written so
// that it reads back to the end taken (five digits would show 1.000025 as 1).
void PostMovedEnd(int id, double value) {
  PlotUtils::PostMessage(0, id, -1, {NumberText::ToText(value)}, nullptr);
}

using Policy = AxisDisplayPolicy;

// The ends of the logarithmic axis, whole decades in the data unit; answers whether they come
// from populated data.
bool ComputeLogEnds(CartesianAxisDetails& det, bool autoMin, double manualMin, bool autoMax,
                    double manualMax) {
  // Data beyond the decades a logarithmic axis takes (subnormal values, values above 1e308,
  // whose decade is no finite double) is drawn to the axis's ends.
  auto taken = [](double value) {
    return value > 0
               ? std::clamp(value, PlotUtils::kLowestLogAxisEnd, PlotUtils::kHighestLogAxisEnd)
               : value;
  };
  const double smallestPositive = taken(det.m_smallestPositive);
  const double dataMax = taken(det.m_dataMaxUN);
  double u = autoMin ? smallestPositive : manualMin;
  double v = autoMax ? dataMax : manualMax;
  bool adjustMin = autoMin;
  bool adjustMax = autoMax;
  if (v < u) {
    if (autoMin && autoMax) KX_ASSERT(!"Internal error. Min > max!!");
    u = smallestPositive;
    v = dataMax;
    adjustMin = adjustMax = true;
  }
  double logMin = u;
  double logMax = v;
  bool manualUsable = false;
  if ((!autoMin || !autoMax) && Policy::WillEndValuesResultInPopulatedLogCurve(u, v)) {
    // No decade holds zero: a manual minimum of zero gives way like a negative one.
    if (logMin <= 0) {
      logMin = smallestPositive;
      adjustMin = true;
    }
    if (logMax < 0 || logMax < logMin) {
      logMax = dataMax;
      adjustMax = true;
    }
    manualUsable = Policy::WillEndValuesResultInPopulatedLogCurve(logMin, logMax);
  }
  bool valid = false;
  if (manualUsable) {
    valid = Policy::AdjustLogAxisEndValues2(logMin, adjustMin, logMax, adjustMax);
    // Ends that meet once rounded (equal manual ends, or a manual maximum on the decade that
    // starts the data) span no decade: both ends then come from the data.
    manualUsable = logMin < logMax;
    if (!manualUsable) adjustMin = adjustMax = true;
  }
  if (!manualUsable) {
    if (!Policy::WillEndValuesResultInPopulatedLogCurve(smallestPositive, dataMax)) {
      // No positive data: the fallback decade, which shows no curve.
      det.m_logMin = 0.1;
      det.m_logMax = 1;
      return false;
    }
    logMin = smallestPositive;
    logMax = dataMax;
    valid = Policy::AdjustLogAxisEndValues2(logMin, adjustMin, logMax, adjustMax);
  }
  det.m_logMin = logMin;
  det.m_logMax = logMax;
  return valid;
}

// The number of labels of the axis and whether they spread linearly; the ends are set in the
// nice unit.
double LabelCount(const CartesianAxisDetails& det, bool logarithmic, double& lo, double& hi) {
  const Units::FullUnitType nice = det.m_niceFut;
  const Units::FullUnitType data = det.m_dataFut;
  if (logarithmic) {
    lo = Units::ConvertFromSI(Units::ConvertToSI(det.m_logMin, data), nice);
    hi = Units::ConvertFromSI(Units::ConvertToSI(det.m_logMax, data), nice);
    return std::ceil(std::log10(hi)) - std::floor(std::log10(lo)) + 1;
  }
  lo = Units::ConvertFromSI(Units::ConvertToSI(det.m_niceMin, data), nice);
  hi = Units::ConvertFromSI(Units::ConvertToSI(det.m_niceMax, data), nice);
  const double tick = Units::ConvertFromSI(Units::ConvertToSI(det.m_tickSpacing, data), nice);
  // The labels are those of the ticks on whole multiples of the spacing inside the range (the
  // ends of a range the host set need not be such multiples).
  const double first = std::ceil(lo / tick - kTickSlack) * tick;
  const double last = std::floor(hi / tick + kTickSlack) * tick;
  if (std::isfinite(first) && std::isfinite(last) && first < last) {
    lo = first;
    hi = last;
  }
  return std::trunc(DataUtil::SpanPer(lo, hi, tick) + 0.5) + 1;
}

}  // namespace

void ResetAxisDetails(CartesianAxisDetails& details, CartesianAxisType axisType) {
  details = CartesianAxisDetails();
  details.m_axisType = axisType;
  const AString name = DefaultAxisName(axisType);
  if (name.empty()) {
    KX_FAIL("Not an axis of a Cartesian curve group");
    return;
  }
  details.m_name = name;
}

void MergeAxisName(CartesianAxisType axisType, CartesianAxisDetails& details, const AString& name,
                   bool first) {
  if (first)
    details.m_name = name;
  else if (name != details.m_name)
    details.m_name = DefaultAxisName(axisType);
}

Units::FullUnitType MergeUnits(Units::FullUnitType a, Units::FullUnitType b) {
  if (a == b) return a;
  const Units::UnitType type = Units::ConvertToUnitType(a);
  if (type == Units::ConvertToUnitType(b)) return Units::GetDefaultUnits(type);
  return Units::knone;
}

void MergeAxisUnits(CartesianAxisType, CartesianAxisDetails& details, Units::FullUnitType unit,
                    bool first) {
  details.m_dataFut = first ? unit : MergeUnits(details.m_dataFut, unit);
}

void MergeAxisDataRange(CartesianAxisType, CartesianAxisDetails& details, double min, double max,
                        bool first) {
  if (first) {
    details.m_dataMinUN = details.m_dataMin = min;
    details.m_dataMaxUN = details.m_dataMax = max;
    return;
  }
  details.m_dataMinUN = std::min(details.m_dataMinUN, min);
  details.m_dataMaxUN = std::max(details.m_dataMaxUN, max);
  details.m_dataMin = std::min(details.m_dataMin, min);
  details.m_dataMax = std::max(details.m_dataMax, max);
}

void MergeSmallestPositive(CartesianAxisType, CartesianAxisDetails& details, double value,
                           bool first) {
  if (!core::IsValid(value)) return;
  if (first || !core::IsValid(details.m_smallestPositive))
    details.m_smallestPositive = value;
  else
    details.m_smallestPositive = std::min(details.m_smallestPositive, value);
}

bool ShowsCurves(const CartesianGroupSyncData& group) {
  for (int axis = AXIS_Y1; axis <= AXIS_Y4; ++axis)
    if (group.m_bInitializedAxisDet[axis] && !group.m_axisDetails[axis].m_curvesShown.empty())
      return true;
  return false;
}

void ShareXAxis(
    std::map<long, CartesianGroupSyncData>& groups, const LineAxisRenderAttribute& settings,
    const std::function<bool(long subViewID, const CartesianGroupSyncData&)>& contributes) {
  CartesianAxisDetails aggregate;
  ResetAxisDetails(aggregate, AXIS_X);
  bool first = true;
  for (const auto& [subViewID, group] : groups) {
    if (!contributes(subViewID, group)) continue;
    if (!KX_ASSERT_TEXT(group.m_bInitializedAxisDet[AXIS_X],
                        "grpSyncData.m_bInitializedAxisDet[AXIS_X]"))
      continue;
    const CartesianAxisDetails& x = group.m_axisDetails[AXIS_X];
    MergeAxisUnits(AXIS_X, aggregate, x.m_dataFut, first);
    MergeAxisName(AXIS_X, aggregate, x.m_name, first);
    MergeAxisDataRange(AXIS_X, aggregate, x.m_dataMin, x.m_dataMax, first);
    MergeSmallestPositive(AXIS_X, aggregate, x.m_smallestPositive, first);
    first = false;
  }
  if (first) return;
  ComputeAxisScaling(aggregate, settings, nullptr);
  for (auto& [subViewID, group] : groups) {
    if (!group.m_bInitializedAxisDet[AXIS_X]) continue;
    CartesianAxisDetails merged = aggregate;
    merged.m_curvesShown = group.m_axisDetails[AXIS_X].m_curvesShown;
    merged.m_curvesNotShown = group.m_axisDetails[AXIS_X].m_curvesNotShown;
    group.m_axisDetails[AXIS_X] = merged;
  }
}

void ApplyAxisOverride(const CartesianAxisOverride& axisOverride,
                       const LineAxisRenderAttribute* pLARA, CartesianAxisDetails& details) {
  if (!KX_ASSERT(pLARA)) return;
  Units::FullUnitType manualFut = Units::knone;
  if (pLARA->GetManualUnits(manualFut))
    details.ChangeDataUnit(manualFut);
  else if (axisOverride.m_hasUnit)
    details.ChangeDataUnit(axisOverride.m_unit);
  if (axisOverride.m_hasName) details.m_name = axisOverride.m_name;
  if (axisOverride.m_hasRange) {
    const double lo = Units::ConvertFromSI(axisOverride.m_rangeMin, details.m_dataFut);
    const double hi = Units::ConvertFromSI(axisOverride.m_rangeMax, details.m_dataFut);
    // A range the host sets is the range the user reads the plot in: it is kept as given, not
    // widened to the data or rounded out to nice ends. Only an ordered finite pair is a range.
    if (core::IsValid(lo) && core::IsValid(hi) && lo < hi) {
      details.m_dataMinUN = lo;
      details.m_dataMaxUN = hi;
      details.m_hostRange = true;
    }
  }
}

void MakeMinMaxTickSpacingSane(bool& forced, double& minSI, double& maxSI, bool manualTick,
                               double& tickSI, Units::FullUnitType unit,
                               const CartesianAxisDetails& det) {
  forced = false;
  if (!det.m_curvesShown.empty()) return;
  const double lo = Units::ConvertFromSI(minSI, unit);
  const double hi = Units::ConvertFromSI(maxSI, unit);
  const double tick = Units::ConvertFromSI(tickSI, unit);
  if (!core::IsValid(lo) || !core::IsValid(hi)) {
    KX_FAIL("Axis range is not finite");
    minSI = Units::ConvertToSI(0.1, unit);
    maxSI = Units::ConvertToSI(1, unit);
    tickSI = Units::ConvertToSI(0.1, unit);
    return;
  }
  // Without a manual spacing the tick given is a placeholder (the nice spacing comes later),
  // so only a manual one can give too many ticks, or none: a spacing the axis unit cannot hold
  // (1e308 m in millimetres) is replaced as well.
  if (manualTick && (!core::IsValid(tick) || core::IsZero(tick, kZeroTol) ||
                     std::fabs(DataUtil::SpanPer(lo, hi, tick)) > kMaxDivisions)) {
    forced = true;
    VelDebug(0, 0, L"Forcing autoTick spacing as manual spacing of %g generates too many ticks",
             tick);
  }
}

double GetTickSpacingForVisibleWindow(const CartesianAxisDetails& details,
                                      const ISubViewRenderController* controller) {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1, z0 = 0, z1 = 1;
  if (controller != nullptr) controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
  const bool isX = details.m_axisType == AXIS_X;
  const double w0 = isX ? x0 : y0;
  const double w1 = isX ? x1 : y1;
  const double visibleSIMin = Units::ConvertToSI(
      DataUtil::ValueBetween(w0, details.m_dataMinUN, details.m_dataMaxUN), details.m_dataFut);
  const double visibleSIMax = Units::ConvertToSI(
      DataUtil::ValueBetween(w1, details.m_dataMinUN, details.m_dataMaxUN), details.m_dataFut);
  // Without a visible range the axis keeps the spacing it has.
  if (!KX_ASSERT(core::IsValid(visibleSIMin) && core::IsValid(visibleSIMax)))
    return details.m_tickSpacing;
  Policy::NiceValues nice;
  Policy::GetLinearNiceAxisValues2(nice, details.m_niceFut, visibleSIMin, visibleSIMax, 1.0,
                                   Policy::MANUAL_UNITS);
  return Units::ConvertFromSI(nice.tickSpacing, details.m_dataFut);
}

namespace {

// What an axis's scaling starts from: the unit its numbers are read in (the user's, else the
// data's), what the user fixed, and the range it shows (the data's, or the ends the user or the
// host gave) with the spacing asked for, made sane.
struct ScalingStart {
  Units::FullUnitType unit = Units::knone;
  Policy::Flags flags;
  double manualMinSI = 0, manualMaxSI = 1;
  bool autoMin = true, autoMax = true;
  double manualTickSI = 1;
  bool manualTick = false;
  double lo = 0, hi = 0;
};

ScalingStart StartScaling(const CartesianAxisDetails& det,
                          const LineAxisRenderAttribute& attribute) {
  ScalingStart s;
  Units::FullUnitType manualFut = Units::knone;
  const bool manualUnits = attribute.GetManualUnits(manualFut);
  if (manualUnits) KX_ASSERT(det.m_dataFut == manualFut);
  s.unit = manualUnits ? manualFut : det.m_dataFut;

  attribute.GetManualDataRange(s.manualMinSI, s.autoMin, s.manualMaxSI, s.autoMax);
  if (det.m_hostRange && s.autoMin && s.autoMax) {
    s.manualMinSI = Units::ConvertToSI(det.m_dataMinUN, det.m_dataFut);
    s.manualMaxSI = Units::ConvertToSI(det.m_dataMaxUN, det.m_dataFut);
    s.autoMin = s.autoMax = false;
  }
  s.manualTick = attribute.GetManualTickSpacing(s.manualTickSI);

  s.flags.Set(Policy::MANUAL_UNITS, manualUnits);
  s.flags.Set(Policy::MANUAL_TICK_SPACING, s.manualTick);
  s.flags.Set(Policy::MANUAL_MIN, !s.autoMin);
  s.flags.Set(Policy::MANUAL_MAX, !s.autoMax);

  // A manual end without a finite value counts as automatic from here on; its flag stays, so
  // the data end is used unrounded.
  if (!s.autoMin && !core::IsValid(Units::ConvertFromSI(s.manualMinSI, s.unit))) s.autoMin = true;
  if (!s.autoMax && !core::IsValid(Units::ConvertFromSI(s.manualMaxSI, s.unit))) s.autoMax = true;

  const double dataMinSI = Units::ConvertToSI(det.m_dataMinUN, det.m_dataFut);
  const double dataMaxSI = Units::ConvertToSI(det.m_dataMaxUN, det.m_dataFut);
  s.lo = s.autoMin ? dataMinSI : s.manualMinSI;
  s.hi = s.autoMax ? dataMaxSI : s.manualMaxSI;
  if (s.hi < s.lo) {
    if (s.autoMin && s.autoMax) KX_ASSERT(!"Internal error. Min > max!!");
    s.lo = dataMinSI;
    s.hi = dataMaxSI;
  }

  bool forced = false;
  MakeMinMaxTickSpacingSane(forced, s.lo, s.hi, s.manualTick, s.manualTickSI, s.unit, det);
  if (forced) {
    s.flags.Clear(Policy::MANUAL_TICK_SPACING);
    s.manualTick = false;
  }
  return s;
}

// The unit an axis shows its numbers in when it takes one of its own: the user's, else the one
// its range reads best in.
Units::FullUnitType OwnDisplayUnit(const CartesianAxisDetails& det,
                                   const LineAxisRenderAttribute& attribute) {
  const ScalingStart s = StartScaling(det, attribute);
  return s.flags.Has(Policy::MANUAL_UNITS) ? s.unit : Policy::GetNiceUnits(s.lo, s.hi, s.unit);
}

}  // namespace

Units::FullUnitType SharedPartUnit(const CartesianAxisDetails& real,
                                   const LineAxisRenderAttribute& realAttribute,
                                   const CartesianAxisDetails& imaginary,
                                   const LineAxisRenderAttribute& imaginaryAttribute) {
  const Units::FullUnitType re = OwnDisplayUnit(real, realAttribute);
  const Units::FullUnitType im = OwnDisplayUnit(imaginary, imaginaryAttribute);
  if (Units::ConvertToUnitType(re) != Units::ConvertToUnitType(im)) return Units::knone;
  Units::FullUnitType manual = Units::knone;
  const bool reManual = realAttribute.GetManualUnits(manual);
  const bool imManual = imaginaryAttribute.GetManualUnits(manual);
  // A unit the user chose on one axis is the one both read in; two chosen units stay as chosen.
  if (reManual != imManual) return reManual ? re : im;
  if (reManual) return Units::knone;
  // Else the larger: the part of the wider span keeps its prefix and the other reads in it, in
  // smaller numbers rather than in thousands of a smaller prefix.
  return std::fabs(Units::ConvertToSI(1.0, re)) >= std::fabs(Units::ConvertToSI(1.0, im)) ? re : im;
}

void ComputeAxisScaling(CartesianAxisDetails& det, const LineAxisRenderAttribute& attribute,
                        const ISubViewRenderController* controller, Units::FullUnitType shown) {
  ScalingStart start = StartScaling(det, attribute);
  // A unit shared with another axis is kept as a unit the user chose would be.
  if (shown != Units::knone && !start.flags.Has(Policy::MANUAL_UNITS) &&
      Units::ConvertToUnitType(shown) == Units::ConvertToUnitType(start.unit)) {
    start.unit = shown;
    start.flags.Set(Policy::MANUAL_UNITS, true);
  }
  const Units::FullUnitType unit = start.unit;
  const bool autoMin = start.autoMin, autoMax = start.autoMax;
  const double manualMinSI = start.manualMinSI, manualMaxSI = start.manualMaxSI;
  const double lo = start.lo, hi = start.hi;
  const bool manualTick = start.manualTick;
  Policy::Flags flags = start.flags;
  const double tickInput = manualTick ? start.manualTickSI : 1.0;

  Policy::NiceValues nice;
  Policy::GetLinearNiceAxisValues2(nice, unit, lo, hi, tickInput, flags);

  const bool logRangeValid =
      ComputeLogEnds(det, autoMin, Units::ConvertFromSI(manualMinSI, det.m_dataFut), autoMax,
                     Units::ConvertFromSI(manualMaxSI, det.m_dataFut));

  if (nice.max < nice.min) {
    double niceMin = Units::ConvertFromSI(nice.min, nice.unit);
    double niceMax = Units::ConvertFromSI(nice.max, nice.unit);
    const double tick = Units::ConvertFromSI(nice.tickSpacing, nice.unit);
    if (flags.Has(Policy::MANUAL_MIN)) {
      niceMin = niceMax - kReopenedTicks * tick;
      PostMovedEnd(kMinimumMovedMessage, niceMin);
    }
    if (flags.Has(Policy::MANUAL_MAX)) {
      niceMax = niceMin + kReopenedTicks * tick;
      PostMovedEnd(kMaximumMovedMessage, niceMax);
    }
    nice.min = Units::ConvertToSI(niceMin, nice.unit);
    nice.max = Units::ConvertToSI(niceMax, nice.unit);
  }

  // An end rounded out beyond what the axis's unit holds (1.875e305 V in mV, for data at
  // 1.7e305 V) ends the axis at the data's own end, as a manual end beyond it does: the axis,
  // its ticks and its x-marker's tags then stay within numbers the unit holds.
  if (!core::IsValid(Units::ConvertFromSI(nice.max, det.m_dataFut)) && nice.min < hi) nice.max = hi;
  if (!core::IsValid(Units::ConvertFromSI(nice.min, det.m_dataFut)) && lo < nice.max) nice.min = lo;
  det.m_niceFut = nice.unit;
  det.m_niceMin = Units::ConvertFromSI(nice.min, det.m_dataFut);
  det.m_niceMax = Units::ConvertFromSI(nice.max, det.m_dataFut);
  det.m_tickSpacing = Units::ConvertFromSI(nice.tickSpacing, det.m_dataFut);
  det.m_logRangeValid = logRangeValid;
  attribute.GetManualNumberFormat(det.m_niceFormat);

  const bool logarithmic = attribute.GetAxisScale() == AXIS_LOGARTHMIC && logRangeValid;
  double labelLo = 0, labelHi = 0;
  double numTicks = LabelCount(det, logarithmic, labelLo, labelHi);
  bool linear = !logarithmic;
  if (!KX_ASSERT(numTicks < kMaxExpectedNumTicksInNiceUnits)) {
    // A label per tick of a spacing this fine is never built: the labels take the format of
    // the automatic spacing of the same range instead.
    Policy::Flags automatic = flags;
    automatic.Clear(Policy::MANUAL_TICK_SPACING);
    Policy::NiceValues autoNice;
    Policy::GetLinearNiceAxisValues2(autoNice, unit, lo, hi, 1.0, automatic);
    labelLo = Units::ConvertFromSI(autoNice.min, autoNice.unit);
    labelHi = Units::ConvertFromSI(autoNice.max, autoNice.unit);
    numTicks =
        std::trunc(DataUtil::SpanPer(labelLo, labelHi,
                                     Units::ConvertFromSI(autoNice.tickSpacing, autoNice.unit)) +
                   1);
    linear = true;
  }
  if (numTicks < kMaxExpectedNumTicksInNiceUnits)
    Policy::CalculateNiceFormatAndFieldParams(det.m_niceFormat, det.m_fieldWidth,
                                              det.m_fieldPrecision, labelLo, labelHi,
                                              static_cast<int>(std::max(numTicks, 0.0)), linear);

  det.m_dataMinUN = det.m_niceMin;
  det.m_dataMaxUN = det.m_niceMax;

  if (!manualTick && controller != nullptr)
    det.m_tickSpacing = GetTickSpacingForVisibleWindow(det, controller);
}

void GetTickSpacingForView(double& tickSI, int& minorDivisions, const IPlotDoc& /*doc*/,
                           CartesianAxisType axis, const ICartesianCurveGroup& group,
                           const IPlotRefreshContext& view) {
  const LineAxisRenderAttribute* pLARA = group.GetAxisAttribute(axis);
  KX_ASSERT(pLARA);
  minorDivisions = pLARA != nullptr ? pLARA->GetNumMinorDivisions() : 1;
  if (minorDivisions < 1) {
    KX_FAIL("An axis has at least one minor division");
    minorDivisions = 1;
  }
  const CartesianAxisDetails* pAxData = group.GetAxisDetails(axis);
  if (!KX_ASSERT(pAxData)) return;
  const CartesianAxisDetails& det = *pAxData;
  tickSI = Units::ConvertToSI(det.m_tickSpacing, det.m_dataFut);

  const ISubViewRenderController* controller = group.GetSubViewRenderController(view);
  double manualSI = 0;
  const bool manual =
      pLARA != nullptr && !pLARA->GetAutoTickSpacingMode() && pLARA->GetManualTickSpacing(manualSI);
  const double manualUN = Units::ConvertFromSI(manualSI, det.m_dataFut);
  if (manual && !core::IsZero(manualUN) &&
      std::fabs(det.m_niceMax - det.m_niceMin) / manualUN <= kMaxDivisions) {
    tickSI = manualSI;
  } else {
    const double visibleUN = GetTickSpacingForVisibleWindow(det, controller);
    const double visibleSI = Units::ConvertToSI(visibleUN, det.m_dataFut);
    double layoutSI = tickSI;
    const CartesianCurveGroupLayoutAttribute* layout = nullptr;
    CartesianCurveGroupLayoutAttribute::AxisNumberLayout entry;
    if (const PlotAttributeServer* server = view.GetViewAttrServer();
        server != nullptr &&
        FindGroupLayoutAttribute(layout, *server, group.GetAxisLayoutSubViewID(axis)) &&
        layout != nullptr && layout->GetAxisLayout(axis, entry)) {
      layoutSI = entry.m_tickSpacing;
    }
    // The layout's spacing keeps its labels apart; they still stand at values the axis calls
    // nice, whole multiples of the visible window's spacing.
    const double leastUN = Units::ConvertFromSI(std::max(layoutSI, visibleSI), det.m_dataFut);
    tickSI = Units::ConvertToSI(NiceMultipleOf(visibleUN, leastUN), det.m_dataFut);
  }

  // Fit to the camera window: between 1 and 20 ticks of the spacing in view.
  const double span = det.m_dataMaxUN - det.m_dataMinUN;
  double n = Units::ConvertFromSI(tickSI, det.m_dataFut) / span;
  if (!(n > 0)) n = det.m_tickSpacing / span;
  if (!(n > 0) || !std::isfinite(n)) return;
  double w0 = 0, w1 = 1;
  if (!GetAxisViewWindow(group, axis, view, w0, w1)) return;
  const double w = w1 - w0;
  for (int i = 0; i < 20 && w / n < 1; ++i) n /= 10;
  for (int i = 0; i < 20 && w / n > 20; ++i) n *= 10;
  tickSI = Units::ConvertToSI(n * span, det.m_dataFut);
}

void ApplyOverrideToGroup(const CartesianAxisOverride& axisOverride, CartesianAxisType axis,
                          ICartesianAxisGridController& group) {
  if (axisOverride.m_hasName) group.SetAxisTitle(axis, axisOverride.m_name, false);
  if (axisOverride.m_hasUnit) group.SetAxisUnits(axis, axisOverride.m_unit, false);
}

namespace {

void PrepareAxisUnits(CartesianAxisType axis, BaseCurveBuilder& builder,
                      const LineAxisRenderAttribute& attribute, Units::FullUnitType unit) {
  const bool yAxis = axis != AXIS_X;
  builder.SetClamp(yAxis, attribute.GetInfinityMappingMode(), attribute.GetInfinityMapValue());
  builder.SetConvertUnits(true);
  if (yAxis)
    builder.SetYUnit(unit);
  else
    builder.SetXUnit(unit);
}

}  // namespace

void PrepareCurveBuilderForUnits(CartesianAxisType axis, BaseCurveBuilder& builder,
                                 const LineAxisRenderAttribute& attribute,
                                 Units::FullUnitType unit) {
  PrepareAxisUnits(axis, builder, attribute, unit);
  const bool yAxis = axis != AXIS_X;
  builder.ResetScaling(yAxis);
  builder.SetNormalization(yAxis, 0.0, 1.0);
}

void PrepareCurveBuilderForRange(CartesianAxisType axis, BaseCurveBuilder& builder,
                                 const CartesianAxisDetails& details,
                                 const LineAxisRenderAttribute& attribute) {
  PrepareAxisUnits(axis, builder, attribute, details.m_dataFut);
  const bool yAxis = axis != AXIS_X;
  if (attribute.GetAxisScale() == AXIS_LOGARTHMIC) {
    builder.SetLogScaling(yAxis, details.m_logMin, details.m_logMax);
    builder.SetNormalization(yAxis, 0.0, 1.0);
    return;
  }
  builder.ResetScaling(yAxis);
  double max = details.m_dataMaxUN;
  if (max == details.m_dataMinUN || core::IsEqual(max, details.m_dataMinUN, 1e-14, 0.0)) {
    KX_FAIL("A zero axis range is built over a span of 1");
    max = details.m_dataMinUN + 1.0;
  }
  KX_ASSERT(max >= details.m_dataMinUN);
  builder.SetNormalization(yAxis, details.m_dataMinUN, max);
}

bool FindGroupLayoutAttribute(const CartesianCurveGroupLayoutAttribute*& out,
                              const PlotAttributeServer& viewServer, long subViewID) {
  out = nullptr;
  return viewServer.GetAttrib(&out, subViewID) && out != nullptr;
}

const LineAxisRenderAttribute* GetAxisAttribute(const IPlotDoc* doc,
                                                const IPlotDataSource* axisSource) {
  if (axisSource == nullptr || doc == nullptr) return nullptr;
  const LineAxisRenderAttribute* pConstLARA = nullptr;
  const bool bExists =
      doc->GetDocAttribServer().GetLineAxisRenderAttribute(&pConstLARA, axisSource->GetID());
  KX_ASSERT(bExists && pConstLARA);
  return pConstLARA;
}

LineAxisRenderAttribute* GetAxisAttributeForEdit(IPlotDoc* doc, const IPlotDataSource* axisSource,
                                                 CartesianAxisType axis) {
  if (axisSource == nullptr || doc == nullptr) return nullptr;
  bool created = false;
  LineAxisRenderAttribute* attr = nullptr;
  doc->GetDocAttribServer().GetDocAttribForEditFromUserDefault(created, &attr, axisSource->GetID(),
                                                               axis);
  return attr;
}

double FirstTickAtOrAbove(double min, double spacing) {
  const double first = std::ceil(min / spacing - kTickSlack) * spacing;
  return std::isfinite(first) ? first : min;
}

double NiceMultipleOf(double reported, double least) {
  if (!(reported > 0) || !std::isfinite(reported) || !(least > reported) || !std::isfinite(least))
    return least;
  for (double times = 1; std::isfinite(times * reported); times *= 10) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      const double candidate = times * factor * reported;
      if (candidate >= least * (1 - 1e-9)) return candidate;
    }
  }
  return least;
}

CPlotVelmarCommandInfo* GetOwnersChangeRecord(IPlotDoc* doc, IVelmarCommand* command,
                                              long& ownerID) {
  ownerID = 0;
  if (doc == nullptr || command == nullptr) return nullptr;
  IPlotOwner* owner = doc->GetDataModel().GetIPlotOwner();
  if (owner != nullptr) ownerID = owner->GetID();
  return GetPlotVelmarCommandInfo(command, owner);
}

IPlotSubViewRenderController* FindSubViewController(IViewSubViewProvider* provider, long subViewID,
                                                    const IPlotRefreshContext& view) {
  if (provider == nullptr) return nullptr;
  std::map<long, IPlotSubViewRenderController*> byView;
  provider->GetSubViewControllersBySubView(byView, subViewID);
  auto it = byView.find(view.GetViewID());
  return it != byView.end() ? it->second : nullptr;
}

IPlotSubViewRenderController* FindOnlySubViewController(const IViewSubViewProvider* provider,
                                                        long subViewID) {
  if (provider == nullptr) return nullptr;
  std::list<IPlotSubViewRenderController*> svList;
  provider->GetSubViewControllerList(svList, subViewID);
  KX_ASSERT(svList.size() <= 1 && "svList.size() <= 1");
  return svList.empty() ? nullptr : svList.front();
}

void GetViewWindow(const IPlotSubViewRenderController* controller, float& x0, float& x1, float& y0,
                   float& y1) {
  x0 = 0.0f;
  x1 = 1.0f;
  y0 = 0.0f;
  y1 = 1.0f;
  if (controller == nullptr) return;
  float z0 = 0.0f, z1 = 1.0f;
  controller->GetCurrentCameraSettings(x0, x1, y0, y1, z0, z1);
}

bool GetAxisViewWindow(const ICartesianCurveGroup& group, CartesianAxisType axis,
                       const IPlotRefreshContext& view, double& w0, double& w1) {
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  group.GetViewWindow(x0, x1, y0, y1, view);
  w0 = axis == AXIS_X ? x0 : y0;
  w1 = axis == AXIS_X ? x1 : y1;
  const CartesianAxisDetails* det = group.GetAxisDetails(axis);
  const LineAxisRenderAttribute* attribute = group.GetAxisAttribute(axis);
  if (det == nullptr || attribute == nullptr) return true;
  // A view zoomed out far enough reaches places whose values no double holds (a logarithmic
  // axis passes 1e308 within a few hundred decades of its data): the window ends at the last
  // value that the axis, in its unit and in SI, holds.
  const Units::FullUnitType unit = det->m_dataFut;
  const double largest = std::fabs(Units::ConvertFromSI(PlotUtils::LargestSIValueIn(unit), unit));
  double lowest = -largest, highest = largest;
  if (attribute->GetAxisScale() != AXIS_LINEAR) {
    lowest = std::max(PlotUtils::kLowestLogAxisEnd,
                      Units::ConvertFromSI(PlotUtils::kLowestLogAxisEnd, unit));
    highest = std::min(PlotUtils::kHighestLogAxisEnd, largest);
  }
  const double n0 = group.AxisToNormalized(axis, lowest);
  const double n1 = group.AxisToNormalized(axis, highest);
  if (std::isfinite(n0) && n0 > w0) w0 = n0;
  if (std::isfinite(n1) && n1 < w1) w1 = n1;
  return w0 < w1;
}

}  // namespace CartesianCurveGroupUtil
