#include "engine/TickSequenceHelper.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cwctype>
#include <string>

#include "engine/DataUtil.h"
#include "kxcore/diag/Assert.h"

namespace TickSequenceHelper {

namespace {

// Ticks this close to the range ends still count as inside it.
constexpr double kLinearSlack = 1e-6;
constexpr double kLogSlack = 1e-14;
constexpr double kRelTol = 1e-14;

// Finite values are equal when both are 0 or they differ by at most kRelTol of the larger
// magnitude; values that are not finite only when identical.
bool NearlyEqual(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b)) return a == b;
  if (a == 0 && b == 0) return true;
  return std::fabs(a - b) <= kRelTol * std::max(std::fabs(a), std::fabs(b));
}

bool AllFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A negative value that rounds to zero in the label's digits (a tick at 0 reached with rounding
// noise) reads "0.00", not "-0.00".
std::wstring WithoutNegativeZero(std::wstring text) {
  const std::size_t sign = text.find_first_not_of(L' ');
  if (sign == std::wstring::npos || text[sign] != L'-') return text;
  std::size_t end = sign + 1;
  bool zero = true;
  for (; end < text.size() && (std::iswdigit(text[end]) || text[end] == L'.'); ++end)
    zero = zero && (text[end] == L'0' || text[end] == L'.');
  if (zero && end > sign + 1) text.erase(sign, 1);
  return text;
}

}  // namespace

int FloorIndex(double value, double delta) {
  if (!KX_ASSERT(delta > 0)) return 0;
  const double k = std::floor(value / delta);
  // Converting a quotient beyond int (or NaN) to int would be undefined.
  if (!(k >= INT_MIN && k <= INT_MAX)) {
    KX_FAIL("the tick index fits an int");
    return k > 0 ? INT_MAX : (k < 0 ? INT_MIN : 0);
  }
  return static_cast<int>(k);
}

void AppendUnique(std::vector<double>& values, double value) {
  if (values.empty() || !NearlyEqual(values.back(), value)) values.push_back(value);
}

bool GenerateLinearTicks(double origin, double step, int positionsPerInterval,
                         std::vector<double>& minorTicks, std::vector<double>& majorTicks,
                         double min, double max) {
  // A zero, negative or non-finite step never passes the upper bound.
  if (!(std::isfinite(step) && step > 0)) return KX_FAIL("the tick step is positive and finite");
  if (positionsPerInterval <= 1) return KX_FAIL("a tick interval has at least two positions");
  if (!AllFinite({origin, min, max})) return KX_FAIL("the tick origin and range are finite");
  if (NearlyEqual(min, max)) return KX_ASSERT(!"zero range. Error");
  // A tick this close past an end is the end's (rounding): no closer than the range is wide, so
  // that a range narrower than the slack (a window zoomed to a few units in the last place) is
  // not walked over a slack wider than itself.
  const double slack = std::min(kLinearSlack, std::fabs(max - min) * kLinearSlack);
  const double lower = min - slack;
  const double upper = max + slack;
  const double intervals = (upper - lower) / step + 2;
  const double first = (lower - origin) / step;
  const double last = (upper - origin) / step;
  if (!(intervals * (positionsPerInterval - 1) <= kMaxTicks))
    return KX_FAIL("the tick range gives at most a million ticks");
  if (!(std::fabs(first) < INT_MAX - 2 && std::fabs(last) < INT_MAX - 2))
    return KX_FAIL("the tick index fits an int");

  minorTicks.clear();
  majorTicks.clear();
  const double minorStep = step / (positionsPerInterval - 1);
  // The walk passes the upper bound within the range's intervals, give or take what rounding
  // moves the ticks by (a fraction of them, as the range spans many units in the last place);
  // twice as many bound it, so that no sum rounding holds still walks for ever.
  const int start = FloorIndex(min - origin, step);
  const double walks = 2 * intervals + 16;
  for (int k = start;; ++k) {
    if (k - static_cast<double>(start) > walks)
      return KX_FAIL("the ticks pass the range's end within its intervals");
    const double major = origin + k * step;
    if (major > upper) break;
    if (major >= lower) majorTicks.push_back(major);
    for (int i = 1; i <= positionsPerInterval - 2; ++i) {
      const double minor = major + i * minorStep;
      if (minor > upper) return true;
      if (minor >= lower) minorTicks.push_back(minor);
    }
  }
  return true;
}

bool GenerateLogTicks(double logStart, double logEnd, int decades, std::vector<double>& minorTicks,
                      std::vector<double>& majorTicks, double min, double max) {
  if (!AllFinite({logStart, logEnd, min, max}))
    return KX_FAIL("the logarithmic ends and the range are finite");
  if (NearlyEqual(min, max)) return KX_ASSERT(!"zero range. Error");
  // A decade of width 0 or less never reaches the upper bound.
  if (!(logEnd > logStart)) return KX_FAIL("the logarithmic end lies above its start");

  if (decades < 1) {
    KX_ASSERT(!"Log scale needs atleast one decade for ticks");
    decades = 1;
  }
  const double width = (logEnd - logStart) / decades;
  // Every decade up to max is walked, also those below min.
  if (!((max - logStart) / width * 10 <= kMaxTicks))
    return KX_FAIL("the logarithmic range gives at most a million ticks");

  minorTicks.clear();
  majorTicks.clear();
  std::array<double, 10> offsets{};
  for (int i = 0; i < 10; ++i) offsets[i] = std::log10(i + 1.0);
  for (int j = 0;; ++j) {
    for (int i = 0; i < 10; ++i) {
      const double p = logStart + j * width + offsets[i] * width;
      if (p < min - kLogSlack) continue;
      if (p > max + kLogSlack) return true;
      if (i == 0 || i == 9)
        AppendUnique(majorTicks, p);
      else
        minorTicks.push_back(p);
    }
  }
}

void FormatTickLabels(std::vector<AString>& labels, const std::vector<double>& values,
                      Units::FullUnitType units, bool writeUnits, bool scientific, int fieldWidth,
                      int fieldPrecision) {
  KX_ASSERT(fieldWidth > 0);
  KX_ASSERT(fieldPrecision >= 0);
  labels.clear();
  const AString oldFormat = Units::SetDefaultDoubleFormat(
      DataUtil::MakeFloatFormat(scientific, fieldWidth, fieldPrecision));
  const Units::FullUnitType oldUnits = Units::SetDefaultUnits(units);
  const bool oldMustWrite = Units::SetMustWriteUnits(writeUnits);
  for (double value : values) {
    AString text;
    Units::FloatToText(value, units, text);
    labels.push_back(AString(WithoutNegativeZero(text.str())));
  }
  Units::SetDefaultDoubleFormat(oldFormat);
  Units::SetDefaultUnits(oldUnits);
  Units::SetMustWriteUnits(oldMustWrite);
}

}  // namespace TickSequenceHelper
