#include "plot/AxisDisplayPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"
#include "kxcore/numeric/Tolerance.h"
#include "kxface/units/CUnitsDisplay.h"
#include "kxscene/device/CScreen3DDevice.h"
#include "mfc/gdi/CDC.h"
#include "plot/IPlotRefreshContext.h"
#include "win32/WinSystem.h"

namespace {

// The zero test's tolerance: the smallest positive normalised double.
constexpr double kZeroTol = 2.2250738585072014e-308;
constexpr double kRelTol = 1e-14;
// How close to the next whole number a quotient may come and still count as that number.
constexpr double kRoundTol = 0.9999;

// Steps of the current method in tenths of a decade, largest first.
constexpr double kNiceSteps[] = {100, 75, 50, 40, 25, 20, 12.5, 10, 5, 2.5, 2, 1};

// Steps of the older end-value method, between two sentinels so that the search never leaves
// the table, and the minor-tick count of each.
constexpr double kOldSteps[] = {-9e10, 1, 2, 2.5, 5, 10, 9e10};
constexpr int kOldMinorCounts[] = {5, 5, 2, 5, 5, 5, 5};

// The largest division counts that fit an axis of the older method: its length in logical
// units over the logical length of one division.
constexpr int kOldXAxisLength = 3000;
constexpr int kOldYAxisLength = 2200;
constexpr int kOldDivisionLength = 384;

// The widest label field the format rule gives.
constexpr int kMaxFieldWidth = 20;
// Nice steps (such as 1.25 of a decade) need at most two digits more than the rule's; values
// that no few more digits show exactly (a third) keep the rule's precision.
constexpr int kMaxExtraDigits = 3;

// Whether `value` printed with `precision` digits after the point (of the mantissa when
// scientific) reads back within `tol` of it.
bool ShowsExactly(double value, int precision, bool scientific, double tol) {
  if (!std::isfinite(value) || std::fabs(value) <= tol) return true;
  // Wide enough for any finite double in fixed notation.
  char text[400];
  std::snprintf(text, sizeof text, scientific ? "%.*e" : "%.*f", precision, value);
  return std::fabs(std::strtod(text, nullptr) - value) <= tol;
}

// The least precision from `precision` up to `maxPrecision` that shows every value exactly
// (within a millionth of the smallest difference of neighbours, far above rounding noise);
// `precision` itself when none does, as for values that no decimal text shows exactly.
int ExactPrecision(const std::vector<double>& values, int precision, int maxPrecision,
                   bool scientific) {
  double minDiff = HUGE_VAL;
  for (std::size_t i = 1; i < values.size(); ++i) {
    const double d = std::fabs(values[i] - values[i - 1]);
    if (d > 0) minDiff = std::min(minDiff, d);
  }
  if (!std::isfinite(minDiff)) return precision;
  const double tol = minDiff * 1e-6;
  for (int p = precision; p <= maxPrecision; ++p) {
    if (std::all_of(values.begin(), values.end(),
                    [&](double v) { return ShowsExactly(v, p, scientific, tol); }))
      return p;
  }
  return precision;
}

double FloorWithTolerance(double x) {
  const double f = std::floor(x);
  return x - f >= kRoundTol ? f + 1 : f;
}

double CeilWithTolerance(double x) {
  const double c = std::ceil(x);
  return c - x >= kRoundTol ? c - 1 : c;
}

double RoundDownToMultiple(double a, double b) {
  double e = std::trunc(a / b);
  if (a < 0 && a + (a - b * e) * 0.125 != a) e -= 1;
  return std::min(a, b * e);
}

double RoundUpToMultiple(double a, double b) {
  double e = std::trunc(a / b);
  if (a > 0 && a + (a - b * e) * 0.125 != a) e += 1;
  return std::max(a, b * e);
}

// 10^k exactly: the double whose text is "1e<k>".
double ExactDecade(int k) {
  char text[16];
  std::snprintf(text, sizeof text, "1e%d", k);
  return std::strtod(text, nullptr);
}

// The smallest 10^k with k >= 1 and big * 10^k >= target.
double SmallestDecadeReaching(double big, double target) {
  double factor = 10;
  for (int k = 1; k < 400 && big * factor < target; ++k) factor *= 10;
  return factor;
}

// The older method works on values scaled so that small ranges near zero (or narrow ones far
// from it) lie around 0.1 and more.
double OlderScaleFactor(double a, double b) {
  const double big = std::max(std::fabs(a), std::fabs(b));
  const double small = std::min(std::fabs(a), std::fabs(b));
  if (core::IsZero(big, kZeroTol)) return 1;
  if (core::IsZero(small, kZeroTol)) return big < 0.1 ? SmallestDecadeReaching(big, 0.1) : 1;
  double r;
  if (a < 0 && 0 < b)
    r = (std::fabs(a) + std::fabs(b)) / big;
  else if (core::IsEqual(a, b, kRelTol, 0.0))
    r = 0;
  else
    r = (big - small) / big;
  if (core::IsZero(r, kZeroTol)) return 1;
  if (r < 0.1 && big < 0.1 / r) return SmallestDecadeReaching(big, 0.1 / r);
  return 1;
}

// Minor ticks between two major ticks of the older method, for ends a and b and c major ticks.
int OlderMinorTickRule(double a, double b, int c) {
  double step = std::fabs((b - a) / (c - 1));
  for (int i = 0; i < 400 && step > 0 && step < 1; ++i) step *= 10;
  for (int i = 0; i < 400 && step > 100; ++i) step /= 10;
  if (!(step >= 1 && step <= 100)) return 1;  // no usable step: keep one minor tick
  long g = static_cast<long>(step);
  if (g % 10 == 0) g /= 10;
  if (g % 3 == 0) return c < 5 ? 5 : 2;
  if (g % 2 == 0) return c < 5 ? 7 : (c <= 9 ? 3 : 1);
  return c < 5 ? 9 : (c <= 9 ? 4 : 1);
}

}  // namespace

void AxisDisplayPolicy::AdjustRangeForNiceAxisEndValues(double& min, double& max) {
  const double span = max - min;
  // Halved first: the sum of two ends near the top of the double range is not finite.
  const double mid = min / 2 + max / 2;
  const double maxAbs = std::max(std::fabs(min), std::fabs(max));
  if (core::IsZero(span, kZeroTol)) {
    if (maxAbs * kRelTol * 10 < 1) {
      min = mid - 1;
      max = mid + 1;
    } else {
      const double widening = 0.1 * std::fabs(mid);
      min = mid - widening;
      max = mid + widening;
      // Near the top of the double range the range widens to the side that stays finite.
      if (!core::IsValid(max)) {
        min = mid - 2 * widening;
        max = mid;
      } else if (!core::IsValid(min)) {
        min = mid;
        max = mid + 2 * widening;
      }
    }
  } else if (std::fabs(max) / 1e6 > span) {
    const double s = core::IsZero(mid, kZeroTol) ? maxAbs : mid;
    const double g = std::fabs(s * 1e-6);
    min = mid - g;
    max = mid + g;
  }
}

int AxisDisplayPolicy::Ver6RecomputeAxisLimits(double& min, double& max, int* maxDivisions,
                                               bool strict, double* step) {
  // Ends whose span overflows are ranged on their quarters, whose nice ends stay finite: four
  // times that step, the ends rounded outwards to its multiples where those are finite.
  if (core::IsValid(min) && core::IsValid(max) && !core::IsValid(max - min)) {
    double quarterMin = min / 4;
    double quarterMax = max / 4;
    double quarterStep = 0;
    const int count =
        Ver6RecomputeAxisLimits(quarterMin, quarterMax, maxDivisions, strict, &quarterStep);
    const double bigStep = quarterStep * 4;
    const double lo = std::floor(min / bigStep) * bigStep;
    const double hi = std::ceil(max / bigStep) * bigStep;
    if (core::IsValid(lo) && lo <= min) min = lo;
    if (core::IsValid(hi) && hi >= max) max = hi;
    if (step) *step = bigStep;
    return count;
  }
  const int count = RecomputeAxisLimits(min, max, maxDivisions, strict);
  if (step) *step = count > 0 ? (max - min) / count : 0.0;
  return count;
}

int AxisDisplayPolicy::RecomputeAxisLimits(double& min, double& max, int* maxDivisions,
                                           bool strict) {
  AdjustRangeForNiceAxisEndValues(min, max);
  const double span = max - min;
  int count = 0;
  double bestLo = min;
  double bestHi = max;
  // A span that is not a positive finite number (non-finite ends) has no decade to search in;
  // it is treated like a zero decade.
  const bool searchable = core::IsValid(span) && span > 0;
  const double decade =
      searchable ? ExactDecade(static_cast<int>(FloorWithTolerance(std::log10(span)))) : 0.0;
  if (!core::IsZero(decade, kZeroTol)) {
    bool accepted = false;
    double bestSpan = span;
    // The steps shrink, so the last accepted one wins.
    for (const double entry : kNiceSteps) {
      const double step = entry * decade / 10;
      const double lo = FloorWithTolerance(min / step) * step;
      const double hi = CeilWithTolerance(max / step) * step;
      const double newSpan = std::fabs(hi - lo);
      // Near the top of the double range a step or its rounded ends may not be finite.
      if (!core::IsValid(newSpan) || !(newSpan > 0)) continue;
      const int n = static_cast<int>(CeilWithTolerance(newSpan / step));
      const bool take = maxDivisions == nullptr
                            ? count <= 1 || (bestSpan >= newSpan && n < 10)
                            : !accepted || n <= (strict ? *maxDivisions : *maxDivisions + 1);
      if (take) {
        accepted = true;
        count = n;
        bestLo = lo;
        bestHi = hi;
        bestSpan = newSpan;
      }
    }
  }
  if (maxDivisions == nullptr && count == 2) count = 4;
  if (count >= 1) {
    min = bestLo;
    max = bestHi;
    return count;
  }
  return maxDivisions != nullptr ? std::min(*maxDivisions, 4) : 4;
}

void AxisDisplayPolicy::GetLinearNiceAxisValues2(NiceValues& out, Units::FullUnitType unit,
                                                 double minSI, double maxSI, double tickSI,
                                                 const Flags& flags) {
  out = {unit, minSI, maxSI, tickSI};
  if (!flags.Has(MANUAL_UNITS)) out.unit = GetNiceUnits(minSI, maxSI, unit);
  double minInUnits = Units::ConvertFromSI(minSI, out.unit);
  double maxInUnits = Units::ConvertFromSI(maxSI, out.unit);
  // Non-finite ends have no nice values: the answer stays as it stands.
  if (!KX_ASSERT(core::IsValid(minInUnits) && core::IsValid(maxInUnits))) return;
  double step = 0;
  const int numMajorDivs = Ver6RecomputeAxisLimits(minInUnits, maxInUnits, nullptr, false, &step);
  if (!KX_ASSERT(numMajorDivs != 0)) return;
  double niceMin = Units::ConvertToSI(minInUnits, out.unit);
  double niceMax = Units::ConvertToSI(maxInUnits, out.unit);
  double niceStep = Units::ConvertToSI(step, out.unit);
  // Near the top of the double range the nice ends of a larger unit may lie beyond it in SI:
  // the ends are then made nice in SI, where they stay finite, and shown in that unit.
  if (!core::IsValid(niceMin) || !core::IsValid(niceMax) || !core::IsValid(niceStep)) {
    niceMin = minSI;
    niceMax = maxSI;
    if (Ver6RecomputeAxisLimits(niceMin, niceMax, nullptr, false, &niceStep) == 0 ||
        !core::IsValid(niceMin) || !core::IsValid(niceMax) || !core::IsValid(niceStep))
      return;
  }
  if (!flags.Has(MANUAL_TICK_SPACING)) out.tickSpacing = niceStep;
  if (!flags.Has(MANUAL_MIN)) out.min = niceMin;
  if (!flags.Has(MANUAL_MAX)) out.max = niceMax;
}

double AxisDisplayPolicy::GetNiceTickSpacingForViewProjection(
    CartesianAxisType axis, double minSI, double maxSI, Units::FullUnitType unit,
    const IPlotRefreshContext& context, int logicalLength, double minTickSpacingPixels,
    bool strict) {
  const double lo = Units::ConvertFromSI(minSI, unit);
  const double hi = Units::ConvertFromSI(maxSI, unit);
  const CScreen3DDevice* pDevice = context.GetScreenDevice();
  KX_ASSERT(pDevice);
  const bool isX = axis == AXIS_X;
  // A distance that is not a positive number would divide by zero: half an inch instead.
  if (!core::IsValid(minTickSpacingPixels) || minTickSpacingPixels <= 0) {
    const int index = isX ? LOGPIXELSX : LOGPIXELSY;
    const CDC* dc = pDevice != nullptr ? pDevice->GetDC() : nullptr;
    const int pixelsPerInch =
        dc != nullptr ? dc->GetDeviceCaps(index) : ::GetDeviceCaps(nullptr, index);
    minTickSpacingPixels = pixelsPerInch * 0.5;
  }
  int length = logicalLength;
  if (isX)
    context.LogicalToScreenX(pDevice, length);
  else
    context.LogicalToScreenY(pDevice, length);
  const double pixels = length;
  // Clamped as a double: a screen without resolution must not make an integer of infinity.
  const double fit = std::floor(pixels / minTickSpacingPixels) + 1;
  int limit = fit >= 10 ? 10 : (fit >= 1 ? static_cast<int>(fit) : 1);
  const bool useStrict = pixels < 40 ? true : strict;

  // The search opens a range narrower than it tells apart (a view zoomed far into values far
  // from zero), and no nice step need put a tick inside the range itself: a tick counts as
  // visible inside the range as the search opened it.
  double visibleLo = lo;
  double visibleHi = hi;
  if (lo < hi) AdjustRangeForNiceAxisEndValues(visibleLo, visibleHi);
  double spacing = 0;
  bool bHaveTicksInVisibleRange = false;
  while (true) {
    double copyLo = lo;
    double copyHi = hi;
    const int n = Ver6RecomputeAxisLimits(copyLo, copyHi, &limit, useStrict, &spacing);
    for (int i = 0; i <= n && !bHaveTicksInVisibleRange; ++i) {
      const double tick = copyLo + i * spacing;
      bHaveTicksInVisibleRange = tick >= visibleLo && tick <= visibleHi;
    }
    if (bHaveTicksInVisibleRange || limit > 20) break;
    ++limit;
  }
  KX_ASSERT(bHaveTicksInVisibleRange);
  return Units::ConvertToSI(spacing, unit);
}

void AxisDisplayPolicy::CalculateNiceFormatAndFieldParams(ENumberFormat& format, int& width,
                                                          int& precision,
                                                          const std::vector<double>& values) {
  width = kDefaultFieldWidth;
  precision = kDefaultFieldPrecision;
  double minDiff = 0.01;
  double maxAbs = 1;
  double minRel = 0.01;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const double v = values[i];
    maxAbs = std::max(maxAbs, std::fabs(v));
    if (i == 0) continue;
    const double previous = values[i - 1];
    const double d = std::fabs(v - previous);
    // Equal neighbours need no digit to tell them apart (and have no logarithm).
    if (d == 0) continue;
    minDiff = std::min(minDiff, d);
    const double max = std::max(std::fabs(previous), std::fabs(v));
    if (!KX_ASSERT(max != 0.0)) continue;
    minRel = std::min(minRel, d / max);
  }
  // Worked in doubles and capped before they become integers: an infinite value or a
  // vanishing relative difference gives the widest field rather than an undefined number.
  const double magnitude = std::floor(std::log10(maxAbs));
  const double decimalPrecision = std::ceil(-std::log10(minDiff));
  const double decimalWidth = magnitude + decimalPrecision + 1;
  const double scientificPrecision = std::ceil(-std::log10(minRel));
  const double scientificWidth = scientificPrecision + 6;
  // The rule counts the digits of the smallest difference only: steps such as 0.025 or
  // 1.25e-5 need more, or 0.075 reads "0.08". Each form takes the least precision (at least
  // the rule's) that shows every value exactly, as long as its field stays within the widest
  // width; a raised precision takes the rule's own width for it.
  struct Form {
    int width, precision;
  };
  auto form = [&](bool decimal) {
    const double rulePrecision = decimal ? decimalPrecision : scientificPrecision;
    const double ruleWidth = decimal ? decimalWidth : scientificWidth;
    Form f{static_cast<int>(std::min(ruleWidth, static_cast<double>(kMaxFieldWidth))),
           static_cast<int>(std::min(rulePrecision, 10.0))};
    if (f.precision < 0 || f.width < f.precision) return f;
    const int intWidth =
        decimal ? static_cast<int>(std::min(magnitude + 1, static_cast<double>(kMaxFieldWidth)))
                : 6;
    const int exact = ExactPrecision(
        values, f.precision, std::min(f.precision + kMaxExtraDigits, kMaxFieldWidth - intWidth),
        !decimal);
    if (exact != f.precision) f = {std::min(intWidth + exact, kMaxFieldWidth), exact};
    return f;
  };
  if (format == FORMAT_AUTO) {
    // The shorter text of the two once each shows the values exactly: the rule's widths leave
    // out the decimal point, so a step of 2.5e-6 would read "0.0000025" rather than
    // "2.50E-06". Equal lengths keep the decimal form.
    const Form d = form(true), e = form(false);
    const int decimalText = d.width + (d.precision > 0 ? 1 : 0);
    const bool decimalFits = decimalWidth <= kMaxFieldWidth && d.precision >= 0;
    format = decimalFits && decimalText <= e.width ? FORMAT_DECIMAL : FORMAT_SCIENTIFIC;
  }
  const Form chosen = form(format == FORMAT_DECIMAL);
  width = chosen.width;
  precision = chosen.precision;
}

void AxisDisplayPolicy::CalculateNiceFormatAndFieldParams(ENumberFormat& format, int& width,
                                                          int& precision, double min, double max,
                                                          int count, bool linear) {
  if (count < 2) {
    if (format == FORMAT_AUTO) format = FORMAT_DECIMAL;
    return;
  }
  std::vector<double> values;
  if (linear) {
    values.reserve(count);
    for (int i = 0; i < count; ++i) values.push_back(min + i * (max - min) / (count - 1));
  } else if (min > 0) {
    values.reserve(count);
    const double decades = std::log10(max / min);
    for (int i = 0; i < count; ++i)
      values.push_back(min * std::pow(10.0, i * decades / (count - 1)));
  }
  CalculateNiceFormatAndFieldParams(format, width, precision, values);
}

Units::FullUnitType AxisDisplayPolicy::GetNiceUnits(double minSI, double maxSI,
                                                    Units::FullUnitType unit) {
  CUnitsDisplay display;
  display.SetFullUnit(unit);
  return display.GetNiceAxisUnits(Units::ConvertFromSI(minSI, unit),
                                  Units::ConvertFromSI(maxSI, unit));
}

void AxisDisplayPolicy::GetAxisDisplayProps(CartesianAxisType axis, double minSI, double maxSI,
                                            Units::FullUnitType unit, double& min, double& max,
                                            Units::FullUnitType& niceUnit, int& numMajorTicks,
                                            int& numMinorTicks) {
  niceUnit = GetNiceUnits(minSI, maxSI, unit);
  min = Units::ConvertFromSI(minSI, niceUnit);
  max = Units::ConvertFromSI(maxSI, niceUnit);
  GetNiceAxisEndValues(axis, min, max, numMajorTicks, numMinorTicks);
}

void AxisDisplayPolicy::GetNiceAxisEndValues(CartesianAxisType axis, double& min, double& max,
                                             int& numMajorTicks, int& numMinorTicks) {
  // What is left when the ends have no nice values: the ends as given, two major ticks.
  numMajorTicks = 2;
  numMinorTicks = 0;
  if (!core::IsValid(min) || !core::IsValid(max)) return;
  const double s = OlderScaleFactor(min, max);
  double lo = std::min(min * s, max * s);
  double hi = std::max(min * s, max * s);
  if (lo == hi) {
    if (core::IsZero(lo, kZeroTol)) {
      lo = -1;
      hi = 1;
    } else {
      // Near the top of the double range the range widens to the side that stays finite.
      const double widening = 0.1 * std::fabs(lo);
      if (core::IsValid(hi + widening) && core::IsValid(lo - widening)) {
        lo -= widening;
        hi += widening;
      } else if (core::IsValid(hi + widening)) {
        hi += 2 * widening;
      } else {
        lo -= 2 * widening;
      }
    }
  }
  const int divisions =
      std::max(1, (axis == AXIS_X ? kOldXAxisLength : kOldYAxisLength) / kOldDivisionLength);
  const double rough = std::fabs(hi - lo) / divisions;
  if (!core::IsValid(rough) || !(rough > 0)) return;
  const int e = static_cast<int>(RoundDownToMultiple(std::log10(rough), 1));
  const double x = rough / ExactDecade(e);
  std::size_t index = 1;
  while (kOldSteps[index] < x) ++index;
  const double step = kOldSteps[index] * ExactDecade(e);
  if (!core::IsValid(step) || !(step > 0)) return;

  double niceLo = RoundDownToMultiple(lo, step);
  if (core::IsEqualWithinTolerance(lo, niceLo + step,
                                   std::max(std::fabs(lo), std::fabs(niceLo + step)), kRelTol, 0.0))
    niceLo += step;
  const double niceHi = RoundUpToMultiple(hi, step);
  const double steps = std::fabs(niceHi - niceLo) / step + 0.0001;
  if (!core::IsValid(steps)) {
    // Nice ends that overflow are found on the halves of the ends: the same ticks, the ends
    // twice theirs where those are finite.
    double halfMin = min / 2, halfMax = max / 2;
    GetNiceAxisEndValues(axis, halfMin, halfMax, numMajorTicks, numMinorTicks);
    if (core::IsValid(halfMin * 2) && halfMin * 2 <= min) min = halfMin * 2;
    if (core::IsValid(halfMax * 2) && halfMax * 2 >= max) max = halfMax * 2;
    return;
  }
  // Bounded by the length of the axis over the step, which was chosen from it.
  int numDivisions = static_cast<int>(steps);
  if (numDivisions == 0) numDivisions = 5;
  const int minor = kOldMinorCounts[index];
  const double minorSpacing = (niceHi - niceLo) / (minor * numDivisions);
  if (!core::IsValid(minorSpacing) || !(minorSpacing > 0)) return;
  const int count = static_cast<int>((niceHi - niceLo) / minorSpacing + 0.5);
  numMajorTicks = std::max(2, count / minor + 1);
  numMinorTicks = (count + 1 - numMajorTicks) / (numMajorTicks - 1);
  if (numMinorTicks == 1) numMinorTicks = OlderMinorTickRule(niceLo, niceHi, numMajorTicks);
  min = niceLo / s;
  max = niceHi / s;
}

void AxisDisplayPolicy::FindNiceAxisScale(ECartesianAxisScale& scale,
                                          const std::vector<double>& values) {
  constexpr std::size_t kMinValues = 50;
  constexpr std::size_t kMaxValues = 20000000;
  scale = AXIS_LINEAR;
  if (values.size() < kMinValues || values.size() > kMaxValues) return;
  // Values that are not finite are no data: they are left out (they would also break the
  // ordering the sort relies on).
  auto minIter = values.end();
  for (auto it = values.begin(); it != values.end(); ++it)
    if (std::isfinite(*it) && (minIter == values.end() || *it < *minIter)) minIter = it;
  if (!KX_ASSERT(minIter != values.end())) return;
  if (!(*minIter > 0)) return;

  std::vector<double> sorted;
  sorted.reserve(values.size());
  std::copy_if(values.begin(), values.end(), std::back_inserter(sorted),
               [](double v) { return std::isfinite(v); });
  const std::size_t count = sorted.size();
  if (count < kMinValues) return;
  std::sort(sorted.begin(), sorted.end());

  const std::size_t nBins = std::clamp<std::size_t>(count / 5, 10, 200);
  const double expected = static_cast<double>(count / nBins);
  const double h = static_cast<double>(nBins - 1);
  // The spread of the values over nBins bins with the given upper edges: the squared
  // differences from an even fill, over the number of values.
  auto variance = [&](auto upperEdge) {
    double sum = 0;
    auto from = sorted.begin();
    for (std::size_t i = 0; i < nBins; ++i) {
      const auto to = std::upper_bound(from, sorted.end(), upperEdge(i));
      const double inBin = static_cast<double>(to - from);
      sum += (inBin - expected) * (inBin - expected);
      from = to;
    }
    return sum / static_cast<double>(count);
  };
  const double lo = sorted.front();
  const double width = (sorted.back() - lo) / static_cast<double>(nBins);
  const double linVar = variance([&](std::size_t i) { return lo + width * (i + 1); });
  if (linVar < 0.4 * h) return;

  const double logLo = std::log10(lo);
  const double logWidth = (std::log10(sorted.back()) - logLo) / static_cast<double>(nBins);
  const double logVar =
      variance([&](std::size_t i) { return std::pow(10.0, logLo + logWidth * (i + 1)); });
  if (linVar > 4 * h && logVar > 4 * h) return;
  scale = logVar <= linVar - 0.1 * h ? AXIS_LOGARTHMIC : AXIS_LINEAR;
}

bool AxisDisplayPolicy::WillEndValuesResultInPopulatedLogCurve(double min, double max) {
  return core::IsValid(min) && core::IsValid(max) && min <= max && max > 0;
}

bool AxisDisplayPolicy::AdjustLogAxisEndValues2(double& minVal, bool adjustMin, double& maxVal,
                                                bool adjustMax) {
  KX_ASSERT(maxVal >= minVal);
  if (!WillEndValuesResultInPopulatedLogCurve(minVal, maxVal)) {
    minVal = 0.1;
    maxVal = 1;
    return false;
  }
  if (!adjustMin && !adjustMax) return true;
  // No decade above 1e308 is a finite double: the top decade holds the largest values.
  constexpr double kTopDecade = std::numeric_limits<double>::max_exponent10;
  const double lo = std::min(std::floor(std::log10(minVal)), kTopDecade - 1);
  double hi = std::min(std::ceil(std::log10(maxVal)), kTopDecade);
  if (lo == hi) hi = hi + 1;
  if (adjustMin) minVal = std::pow(10.0, lo);
  if (adjustMax) maxVal = std::pow(10.0, hi);
  return true;
}
